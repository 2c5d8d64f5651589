// The pictures that are mostly lettering: the digit strip, the mode labels and the hotspot icon.
#pragma once

#include <array>

#include "tools/art/indexed_image.h"

namespace art {

// Widths of the glyphs 0..9 in the digit strip, left to right; the game reads them from its layout.
inline constexpr std::array<int, 10> digitWidths = {8, 7, 8, 8, 8, 8, 9, 7, 8, 8};
inline constexpr int digitHeight = 15;

// The display colours that values are drawn in; the panels leave their value areas in LcdGrey.
inline constexpr Colour valueBackground = LcdGrey;

IndexedImage drawDigitStrip();
// Two frames of 61 x 15: STANDARD, then EXPERT.
IndexedImage drawModeLabels();
IndexedImage drawHotspot();

}  // namespace art
