// Word-wrapping a text into lines no wider than a width, with the device's font: for message boxes
// and the HTML view.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/font.h"

namespace device {

// One line: a part of the text, without its line break and without the spaces at which it was
// wrapped, and its width in pixels.
struct TextLine {
  size_t start = 0;
  size_t length = 0;
  int width = 0;
};

// Breaks the text into lines. '\n' (or "\r\n") ends a line, so "a\n\nb" gives three lines and a text
// that ends with a break ends with an empty line. Lines break at spaces; the spaces at a break
// belong to no line. A word wider than the width is broken between characters, and every line holds
// at least one character, so a width below one character still makes progress. An empty text is one
// empty line.
std::vector<TextLine> wrapText(std::u16string_view text, FontStyle style, int maxWidth);

}  // namespace device
