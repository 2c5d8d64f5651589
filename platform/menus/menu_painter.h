// Drawing for the window system's own menu windows, menu bar and message boxes: straight onto the
// screen, inside the area a paint may touch, in the colours of a pocket device's shell.
#pragma once

#include <string>
#include <string_view>

#include "device_window.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rect_math.h"

namespace device {

// The shell's palette, shared by the menus, the bar and the boxes so they read as one system.
namespace shell_colors {
inline constexpr Pixel kBar = 0x0A246A;          // the menu bar, like the title strip
inline constexpr Pixel kBarText = 0xFFFFFF;
inline constexpr Pixel kBarPressed = 0x3A64B4;
inline constexpr Pixel kMenu = 0xFFFFFF;
inline constexpr Pixel kMenuFrame = 0x404040;
inline constexpr Pixel kText = 0x000000;
inline constexpr Pixel kGreyText = 0x9A9A9A;
inline constexpr Pixel kHighlight = 0x2F5FA8;
inline constexpr Pixel kHighlightText = 0xFFFFFF;
inline constexpr Pixel kSeparator = 0xC8C8C8;
inline constexpr Pixel kScrollBand = 0xE8ECF4;
inline constexpr Pixel kBox = 0xF4F6FA;
inline constexpr Pixel kButton = 0xE1E6F0;
inline constexpr Pixel kButtonFrame = 0x6A7894;
}  // namespace shell_colors

enum class TextWeight { Regular, Bold };

// The height of a line of the device font, and the width of a one-line text.
int textLineHeight();
int textWidth(std::u16string_view text, TextWeight weight = TextWeight::Regular);

// A paint of a layer window: client coordinates in, screen pixels out, clipped to what the paint may
// touch (its update area where the window is visible).
class LayerCanvas {
 public:
  LayerCanvas(HWND window, const PAINTSTRUCT& paint);

  void fill(const RECT& rect, Pixel color);
  void frame(const RECT& rect, Pixel color);  // a one-pixel outline just inside the rectangle
  // A one-line text with its top-left corner at (x, y).
  void text(std::u16string_view text, int x, int y, Pixel color, TextWeight weight = TextWeight::Regular);
  // A small triangle pointing up, down or right, centred in the rectangle.
  enum class Arrow { Up, Down, Right };
  void arrow(const RECT& rect, Arrow direction, Pixel color);
  // A check mark drawn in the rectangle.
  void checkMark(const RECT& rect, Pixel color);

 private:
  void plot(int x, int y, Pixel color);

  POINT origin_{};
  Region clip_;
};

}  // namespace device
