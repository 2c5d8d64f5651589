// The message box's geometry: word wrap of its text and the places of its caption, lines and buttons.
#include "platform/message_box/message_box_layout.h"

#include <algorithm>

#include "platform/text/word_wrap.h"
#include "platform/menus/menu_painter.h"

namespace device {
namespace {

// The width is settled first, because the wrapping depends on it; the number of lines then gives
// the height, and the height gives the place on the screen. The text is therefore wrapped twice,
// once to measure it and once at the final width.
constexpr int kScreenMargin = 8;
constexpr int kMinWidth = 160;
constexpr int kLineGap = 2;

}  // namespace

std::vector<std::u16string> wrappedLines(const std::u16string& text, int maxWidth) {
  std::vector<std::u16string> lines;
  for (const TextLine& line : wrapText(text, FontStyle::Regular, maxWidth)) lines.push_back(text.substr(line.start, line.length));
  return lines;
}

MessageBoxLayout layoutMessageBox(const std::u16string& caption, const std::u16string& text,
                                  const std::vector<std::pair<int, std::u16string>>& buttons, int screenWidth,
                                  int screenHeight) {
  constexpr int pad = kMessageBoxPadding;
  // There is one gap fewer than buttons: two take 2 * 74 - 10 = 138 pixels.
  int buttonsWidth = static_cast<int>(buttons.size()) * (kMessageBoxButtonWidth + kMessageBoxButtonGap) - kMessageBoxButtonGap;
  int maxWidth = std::max(1, screenWidth - 2 * kScreenMargin);
  int natural = std::max(buttonsWidth, textWidth(caption, TextWeight::Bold));
  for (const std::u16string& line : wrappedLines(text, maxWidth - 2 * pad)) natural = std::max(natural, textWidth(line));
  // std::clamp needs its lower bound no greater than its upper, hence the inner min: a screen 120
  // wide gives maxWidth 104, below kMinWidth.
  int width = std::clamp(natural + 2 * pad, std::min(kMinWidth, maxWidth), maxWidth);

  MessageBoxLayout layout;
  layout.lines = wrappedLines(text, width - 2 * pad);
  layout.lineAdvance = textLineHeight() + kLineGap;
  // A text too long for the screen is cut after the last line that fits, which ends in "...".
  int fixedHeight = kMessageBoxCaptionHeight + 3 * pad + kMessageBoxButtonHeight;
  // The fixed parts take 22 + 30 + 24 = 76 pixels, so a 320-pixel screen with a lineAdvance of 16
  // fits 15 lines. At least one line is kept, so back() below has an element.
  size_t fitting = static_cast<size_t>(std::max(1, (screenHeight - fixedHeight) / layout.lineAdvance));
  if (layout.lines.size() > fitting) {
    layout.lines.resize(fitting);
    std::u16string& last = layout.lines.back();
    while (!last.empty() && textWidth(last + u"...") > width - 2 * pad) last.pop_back();
    last += u"...";
  }
  layout.captionRect = RECT{0, 0, width, kMessageBoxCaptionHeight};
  layout.textOrigin = POINT{pad, kMessageBoxCaptionHeight + pad};
  int buttonsTop = layout.textOrigin.y + static_cast<int>(layout.lines.size()) * layout.lineAdvance + pad;
  int height = buttonsTop + kMessageBoxButtonHeight + pad;
  // Two buttons in a box 160 wide start at 11 and 85, leaving 11 pixels on each side.
  int left = (width - buttonsWidth) / 2;
  for (const auto& [id, label] : buttons) {
    layout.buttons.push_back(MessageBoxButton{id, label, RECT{left, buttonsTop, left + kMessageBoxButtonWidth, buttonsTop + kMessageBoxButtonHeight}});
    left += kMessageBoxButtonWidth + kMessageBoxButtonGap;
  }
  int x = (screenWidth - width) / 2;
  // A box taller than the screen starts at 0, which keeps its caption visible.
  int y = std::max(0, (screenHeight - height) / 2);
  layout.screenRect = RECT{x, y, x + width, y + height};
  return layout;
}

}  // namespace device
