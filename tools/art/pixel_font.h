// The artwork's own tiny bitmap font: capital letters five pixels wide and seven high.
#pragma once

#include <string_view>

#include "tools/art/indexed_image.h"

namespace art {

enum class FontWeight { Regular, Bold };

inline constexpr int glyphHeight = 7;

// The width in pixels of a line of capitals, without a gap after the last letter.
int textWidth(std::string_view text, FontWeight weight);

// Draws capitals with their top-left corner at (x, y). Characters the font lacks are drawn as
// blanks of letter width, so a typo shows as a gap instead of stopping the tool.
void drawText(IndexedImage& image, int x, int y, std::string_view text, Colour ink, FontWeight weight);

}  // namespace art
