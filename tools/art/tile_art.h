// The tile strips: 42 frames of board tiles (empty, cable pieces, computers, server halves).
#pragma once

#include "board/tile_frame_table.h"
#include "tools/art/indexed_image.h"

namespace art {

// One frame of the strip for tiles of the given size: the picture of the cells that the game's tile
// frame table shows with it.
IndexedImage drawTileFrame(int frame, int tileWidth, int tileHeight);

// All 42 frames stacked top to bottom.
IndexedImage drawTileStrip(int tileWidth, int tileHeight);

}  // namespace art
