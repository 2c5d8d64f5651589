// A set of pixels kept as non-overlapping rectangles: the clip of a device context, the visible and
// update areas of windows.
#pragma once

#include <cstdint>
#include <vector>

#include "device_types.h"

namespace device {

// Small and simple: every operation is quadratic in the number of rectangles, which stays small on a
// device screen that shows a handful of windows. Empty rectangles are never stored.
class Region {
 public:
  Region() = default;
  explicit Region(const RECT& rect) { add(rect); }
  // The union of any rectangles, overlapping or not.
  static Region fromRects(const std::vector<RECT>& rects);

  bool isEmpty() const { return rects_.empty(); }
  const std::vector<RECT>& rects() const { return rects_; }
  bool contains(int x, int y) const;
  bool contains(POINT point) const { return contains(point.x, point.y); }
  // True when every pixel of `rect` is in the region (an empty rectangle always is). Allocates nothing,
  // so a window hidden under others is told apart cheaply however many there are.
  bool covers(const RECT& rect) const;
  // The smallest rectangle holding every pixel (all zero when empty).
  RECT bounds() const;
  // The number of pixels.
  int64_t area() const;

  // Union.
  void add(const RECT& rect);
  void add(const Region& other);
  void subtract(const RECT& rect);
  void subtract(const Region& other);
  void intersect(const RECT& rect);
  void intersect(const Region& other);
  void offset(int dx, int dy);
  void clear() { rects_.clear(); }

  // The same pixels, however they are cut into rectangles.
  bool operator==(const Region& other) const;

 private:
  std::vector<RECT> rects_;
};

}  // namespace device
