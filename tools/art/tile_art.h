// The tile strips: 42 frames of board tiles (empty, cable pieces, computers, server halves).
#pragma once

#include "board/tile_frame_table.h"
#include "tools/art/indexed_image.h"

namespace art {

// Frame numbers of the strip: connector sets use Up 1, Right 2, Down 4, Left 8.
inline constexpr int firstUnpoweredFrame = 1;
inline constexpr int firstPoweredFrame = 16;
inline constexpr int serverTopFrame = 31;
inline constexpr int serverBottomFrame = 33;
inline constexpr int lastEmptyFrame = 41;

// One frame of the strip for tiles of the given size.
IndexedImage drawTileFrame(int frame, int tileWidth, int tileHeight);

// All 42 frames stacked top to bottom.
IndexedImage drawTileStrip(int tileWidth, int tileHeight);

}  // namespace art
