// Small rectangle helpers for the drawing layer (right and bottom exclusive, as everywhere).
#pragma once

#include <algorithm>

#include "device_types.h"

namespace device::rect {

constexpr bool isEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The common part of two rectangles; empty (all zero) when they do not meet.
constexpr RECT intersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return isEmpty(r) ? RECT{0, 0, 0, 0} : r;
}

// The smallest rectangle holding both (both must be non-empty).
constexpr RECT unionOf(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
constexpr bool contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

constexpr RECT offset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

constexpr bool equal(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace device::rect
