// The message box's geometry: word wrap of its text and the places of its caption, lines and buttons.
#include "platform/window/message_box_layout.h"

#include <algorithm>

#include "platform/window/menu_painter.h"

namespace device {
namespace {

// Kept free at the left and right only: a 240-pixel screen leaves a box at most 224 wide.
constexpr int kScreenMargin = 8;
constexpr int kMinWidth = 160;
constexpr int kLineGap = 2;

// Appends the lines of one paragraph (a text without line ends).
void wrapParagraph(const std::u16string& paragraph, int maxWidth, std::vector<std::u16string>& lines) {
  std::u16string line;
  size_t position = 0;
  while (position < paragraph.size()) {
    size_t end = paragraph.find(u' ', position);
    if (end == std::u16string::npos) end = paragraph.size();
    std::u16string word = paragraph.substr(position, end - position);
    // Skips the one space found; a second space in a row yields an empty word, which keeps the
    // extra space within a line but vanishes at a line's start.
    position = end + 1;
    std::u16string joined = line.empty() ? word : line + u' ' + word;
    if (textWidth(joined) <= maxWidth) {
      line = joined;
      continue;
    }
    // The word that did not fit starts a new line, copied by character; what remains of it stays
    // in `line`, so the next word can still join it.
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // A word too wide for any line is cut where the line is full.
    for (char16_t c : word) {
      // The test for an empty line lets a character wider than maxWidth stand alone instead of
      // pushing empty lines.
      if (!line.empty() && textWidth(line + c) > maxWidth) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
  }
  // Runs for an empty paragraph too, so blank lines in the text keep their height.
  lines.push_back(line);
}

}  // namespace

std::vector<std::u16string> wrapText(const std::u16string& text, int maxWidth) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(u'\n', start);
    std::u16string paragraph = text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.pop_back();
    wrapParagraph(paragraph, maxWidth, lines);
    if (end == std::u16string::npos) return lines;
    start = end + 1;
  }
}

MessageBoxLayout layoutMessageBox(const std::u16string& caption, const std::u16string& text,
                                  const std::vector<std::pair<int, std::u16string>>& buttons, int screenWidth,
                                  int screenHeight) {
  constexpr int pad = kMessageBoxPadding;
  // One gap fewer than buttons, since gaps stand only between them.
  int buttonsWidth = static_cast<int>(buttons.size()) * (kMessageBoxButtonWidth + kMessageBoxButtonGap) - kMessageBoxButtonGap;
  int maxWidth = std::max(1, screenWidth - 2 * kScreenMargin);
  int natural = std::max(buttonsWidth, textWidth(caption, TextWeight::Bold));
  // This first wrap, at the widest allowed width, only measures; the lines kept are wrapped again
  // once the width is settled.
  for (const std::u16string& line : wrapText(text, maxWidth - 2 * pad)) natural = std::max(natural, textWidth(line));
  // The lower bound must not exceed the upper one, as std::clamp requires: a 100-pixel screen
  // gives 84 for both.
  int width = std::clamp(natural + 2 * pad, std::min(kMinWidth, maxWidth), maxWidth);

  MessageBoxLayout layout;
  layout.lines = wrapText(text, width - 2 * pad);
  layout.lineAdvance = textLineHeight() + kLineGap;
  layout.captionRect = RECT{0, 0, width, kMessageBoxCaptionHeight};
  layout.textOrigin = POINT{pad, kMessageBoxCaptionHeight + pad};
  int buttonsTop = layout.textOrigin.y + static_cast<int>(layout.lines.size()) * layout.lineAdvance + pad;
  int height = buttonsTop + kMessageBoxButtonHeight + pad;
  int left = (width - buttonsWidth) / 2;
  for (const auto& [id, label] : buttons) {
    layout.buttons.push_back(MessageBoxButton{id, label, RECT{left, buttonsTop, left + kMessageBoxButtonWidth, buttonsTop + kMessageBoxButtonHeight}});
    left += kMessageBoxButtonWidth + kMessageBoxButtonGap;
  }
  int x = (screenWidth - width) / 2;
  // A box taller than the screen starts at the top, so its caption stays visible.
  int y = std::max(0, (screenHeight - height) / 2);
  // Only this rectangle is in screen coordinates; the others count from the box's top left corner.
  layout.screenRect = RECT{x, y, x + width, y + height};
  return layout;
}

}  // namespace device
