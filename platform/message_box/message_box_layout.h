// The message box's geometry: its text broken into lines that fit, and where the caption, the text
// and the buttons go in a box centred on the screen.
#pragma once

#include <string>
#include <vector>

#include "device_types.h"

namespace device {

// The text's lines in the device font, no wider than maxWidth pixels: broken at each line end ("\n"
// or "\r\n"), then between words; a word wider than a whole line is broken between characters.
std::vector<std::u16string> wrappedLines(const std::u16string& text, int maxWidth);

struct MessageBoxButton {
  int id = 0;
  std::u16string text;
  RECT rect{};  // client coordinates
};

struct MessageBoxLayout {
  RECT screenRect{};  // the box on the screen
  RECT captionRect{};  // client coordinates, like everything below
  POINT textOrigin{};
  int lineAdvance = 0;
  std::vector<std::u16string> lines;
  std::vector<MessageBoxButton> buttons;
};

inline constexpr int kMessageBoxCaptionHeight = 22;
inline constexpr int kMessageBoxPadding = 10;
inline constexpr int kMessageBoxButtonWidth = 64;
inline constexpr int kMessageBoxButtonHeight = 24;
inline constexpr int kMessageBoxButtonGap = 10;

// Lays the box out for a screen of the given size: as wide as its longest line needs (within the
// screen less a margin), as tall as its lines, centred.
MessageBoxLayout layoutMessageBox(const std::u16string& caption, const std::u16string& text,
                                  const std::vector<std::pair<int, std::u16string>>& buttons, int screenWidth,
                                  int screenHeight);

}  // namespace device
