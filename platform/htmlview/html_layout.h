// The HTML view's layout: a document's runs word-wrapped into lines of placed fragments, in the
// device's font, and the links found under a point.
#pragma once

#include <string>
#include <vector>

#include "platform/htmlview/html_document.h"

namespace device {

// A piece of one line drawn in one style, or an image's placeholder box.
struct HtmlFragment {
  int x = 0;  // from the left edge of the text area
  int y = 0;  // top of its line, from the top of the text area
  int width = 0;
  std::u16string text;  // empty for an image
  FontStyle style = FontStyle::Regular;
  int link = -1;
  int image = -1;
};

struct HtmlLayout {
  std::vector<HtmlFragment> fragments;
  int lineHeight = 0;
  int height = 0;  // of all lines and gaps
};

// The size of an image's placeholder box, in pixels.
inline constexpr int kImagePlaceholderSize = 12;

// Wraps the runs into lines no wider than `width` where the words allow: lines break at spaces, and
// a word wider than the line is broken between characters. The spaces at a break belong to no line.
// Every block but the first is set off by half a line.
HtmlLayout layoutHtml(const HtmlDocument& document, int width);

// The link under the point (text-area coordinates), or -1.
int linkAt(const HtmlLayout& layout, int x, int y);

}  // namespace device
