// Drawing for the window system's own windows: fills, outlines, arrows, check marks and text, straight
// onto the screen surface and clipped to the paint's visible area.
#include "platform/menus/menu_painter.h"

#include "platform/text/font.h"
#include "platform/text/text_drawing.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_tree.h"

namespace device {

namespace {

FontStyle styleOf(TextWeight weight) { return weight == TextWeight::Bold ? FontStyle::Bold : FontStyle::Regular; }

}  // namespace

int textLineHeight() { return fontMetrics(FontStyle::Regular).lineHeight; }
int textWidth(std::u16string_view text, TextWeight weight) { return measureText(text, styleOf(weight)); }

LayerCanvas::LayerCanvas(HWND handle, const PAINTSTRUCT& paint) {
  Window* window = findWindow(handle);
  if (!window) return;
  RECT client = clientScreenRect(*window);
  origin_ = POINT{client.left, client.top};
  clip_ = Region(RECT{paint.rcPaint.left + client.left, paint.rcPaint.top + client.top,
                           paint.rcPaint.right + client.left, paint.rcPaint.bottom + client.top});
  clip_.intersect(window->visibleClient);
  clip_.intersect(RECT{0, 0, screenSurface().width, screenSurface().height});
  // The canvas lives for one paint, which draws only inside its clip.
  markScreenDrawn(clip_);
}

void LayerCanvas::plot(int x, int y, Pixel color) {
  x += origin_.x;
  y += origin_.y;
  if (clip_.contains(x, y)) screenSurface().at(x, y) = color;
}

void LayerCanvas::fill(const RECT& rect, Pixel color) {
  Region area(RECT{rect.left + origin_.x, rect.top + origin_.y, rect.right + origin_.x, rect.bottom + origin_.y});
  area.intersect(clip_);
  Surface& screen = screenSurface();
  for (const RECT& part : area.rects())
    for (int y = part.top; y < part.bottom; ++y)
      for (int x = part.left; x < part.right; ++x) screen.at(x, y) = color;
}

void LayerCanvas::frame(const RECT& rect, Pixel color) {
  fill(RECT{rect.left, rect.top, rect.right, rect.top + 1}, color);
  fill(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
  fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, color);
  fill(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void LayerCanvas::text(std::u16string_view text, int x, int y, Pixel color, TextWeight weight) {
  drawText(screenSurface(), x + origin_.x, y + origin_.y, text, styleOf(weight), color, clip_);
}

void LayerCanvas::arrow(const RECT& rect, Arrow direction, Pixel color) {
  int centerX = (rect.left + rect.right) / 2;
  int centerY = (rect.top + rect.bottom) / 2;
  // A solid triangle four rows deep, its point towards `direction`.
  for (int step = 0; step < 4; ++step) {
    int half = direction == Arrow::Right ? 3 - step : step;
    for (int across = -half; across <= half; ++across) {
      if (direction == Arrow::Up) plot(centerX + across, centerY - 2 + step, color);
      if (direction == Arrow::Down) plot(centerX + across, centerY + 1 - step, color);
      if (direction == Arrow::Right) plot(centerX - 2 + step, centerY + across, color);
    }
  }
}

void LayerCanvas::checkMark(const RECT& rect, Pixel color) {
  int left = (rect.left + rect.right) / 2 - 4;
  int bottom = (rect.top + rect.bottom) / 2 + 3;
  // Two strokes two pixels thick: a short one down to the right, a long one up to the right.
  for (int i = 0; i < 3; ++i) {
    plot(left + i, bottom - 2 + i, color);
    plot(left + i, bottom - 3 + i, color);
  }
  for (int i = 0; i < 6; ++i) {
    plot(left + 2 + i, bottom - i, color);
    plot(left + 2 + i, bottom - 1 - i, color);
  }
}

}  // namespace device
