// What was drawn on a surface since it was last shown, kept as one bounding rectangle: the device
// presents only that part of its screen, and nothing at all when nothing was drawn.
#pragma once

#include "device_types.h"
#include "platform/gdi/rect_math.h"

namespace device {

// One rectangle rather than a region: a present copies a rectangle, and the few areas a quiet
// moment draws (a tile and the panel beside it) lie close together.
class DrawnArea {
 public:
  void add(const RECT& rect) {
    if (rect::isEmpty(rect)) return;
    bounds_ = rect::isEmpty(bounds_) ? rect : rect::unionOf(bounds_, rect);
  }
  bool isEmpty() const { return rect::isEmpty(bounds_); }
  const RECT& bounds() const { return bounds_; }
  // The area drawn so far; the area is empty afterwards.
  RECT take() {
    RECT drawn = bounds_;
    bounds_ = RECT{0, 0, 0, 0};
    return drawn;
  }

 private:
  RECT bounds_{0, 0, 0, 0};
};

}  // namespace device
