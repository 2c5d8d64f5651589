// What was drawn on a surface since it was last shown, kept as a few rectangles: the device presents
// only those parts of its screen, and nothing at all when nothing was drawn.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "device_types.h"
#include "platform/gdi/rect_math.h"

namespace device {

// A few rectangles rather than one or a region: what a quiet moment draws is a tile and the panel,
// which may lie apart (a tile at the top of the board, the panel under it), and a present compares or
// copies every pixel of what it is given. Drawing that touches a kept rectangle joins it; past
// kMostAreas apart, a new one joins the kept one it enlarges least.
class DrawnArea {
 public:
  static constexpr size_t kMostAreas = 4;

  void add(const RECT& rect) {
    if (rect::isEmpty(rect)) return;
    for (size_t i = 0; i < count_; ++i) {
      if (touches(areas_[i], rect)) {
        areas_[i] = rect::unionOf(areas_[i], rect);
        return;
      }
    }
    if (count_ < kMostAreas) {
      areas_[count_++] = rect;
      return;
    }
    RECT& closest = areas_[leastEnlargedBy(rect)];
    closest = rect::unionOf(closest, rect);
  }
  bool isEmpty() const { return count_ == 0; }
  // The areas drawn so far, in the order they were first drawn; empty afterwards. The span lasts until
  // the next add.
  std::span<const RECT> take() {
    const size_t count = count_;
    count_ = 0;
    return std::span<const RECT>(areas_.data(), count);
  }

 private:
  // Whether the two overlap or share an edge.
  static bool touches(const RECT& a, const RECT& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
  }
  static long long size(const RECT& r) {
    return static_cast<long long>(r.right - r.left) * static_cast<long long>(r.bottom - r.top);
  }
  size_t leastEnlargedBy(const RECT& rect) const {
    size_t best = 0;
    long long bestGrowth = -1;
    for (size_t i = 0; i < count_; ++i) {
      const long long growth = size(rect::unionOf(areas_[i], rect)) - size(areas_[i]);
      if (bestGrowth < 0 || growth < bestGrowth) {
        best = i;
        bestGrowth = growth;
      }
    }
    return best;
  }

  std::array<RECT, kMostAreas> areas_{};
  size_t count_ = 0;
};

}  // namespace device
