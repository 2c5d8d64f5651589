// The artwork of a screen layout: its bitmaps from the program's resources, the digit metrics, the
// background brush, and the tile strip with its geometry handed to the board.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "platform.h"
#include "view/screen_layout.h"

// The GIF resource with this id as a bitmap; null for id 0 (a layout without that picture).
HBITMAP loadArtworkBitmap(HINSTANCE module, int32_t id);
// The brush of the background pattern; it keeps its own copy of the pattern.
HBRUSH loadBackgroundBrush(HINSTANCE module);
// Each digit's glyph width and its position in the digit strip, where the glyphs stand side by side.
void measureDigits(const ScreenLayout& layout, int32_t widths[10], int32_t offsets[10]);
// Gives the board the layout's tile strip, its geometry and the means to draw: a kept memory context
// with the strip selected, and the transition animation.
void giveBoardItsTiles(Board& board, HINSTANCE module, const ScreenLayout& layout);
// Deletes what giveBoardItsTiles made: the context before the strip it holds.
void takeTilesFromBoard(Board& board);
