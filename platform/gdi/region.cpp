// Region algebra on lists of non-overlapping rectangles.
#include "platform/gdi/region.h"

#include <algorithm>

#include "platform/gdi/rect_math.h"

namespace device {
namespace {

// Appends the parts of `from` that lie outside `cut`: at most four bands (above, below, left, right).
void appendDifference(const RECT& from, const RECT& cut, std::vector<RECT>& out) {
  RECT common = rect::intersection(from, cut);
  if (rect::isEmpty(common)) {
    out.push_back(from);
    return;
  }
  const RECT pieces[] = {
      {from.left, from.top, from.right, common.top},
      {from.left, common.bottom, from.right, from.bottom},
      {from.left, common.top, common.left, common.bottom},
      {common.right, common.top, from.right, common.bottom},
  };
  for (const RECT& piece : pieces)
    if (!rect::isEmpty(piece)) out.push_back(piece);
}

}  // namespace

Region Region::fromRects(const std::vector<RECT>& rects) {
  Region region;
  for (const RECT& r : rects) region.add(r);
  return region;
}

bool Region::contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) { return rect::contains(r, x, y); });
}

bool Region::covers(const RECT& rect) const {
  if (rect::isEmpty(rect)) return true;
  // The stored rectangles never overlap, so their parts inside `rect` fill it exactly when their
  // areas add up to its own.
  int64_t inside = 0;
  for (const RECT& r : rects_) {
    RECT common = rect::intersection(r, rect);
    if (!rect::isEmpty(common)) inside += int64_t{common.right - common.left} * (common.bottom - common.top);
  }
  return inside == int64_t{rect.right - rect.left} * (rect.bottom - rect.top);
}

RECT Region::bounds() const {
  if (rects_.empty()) return RECT{0, 0, 0, 0};
  RECT box = rects_[0];
  for (const RECT& r : rects_) {
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  return box;
}

int64_t Region::area() const {
  int64_t total = 0;
  for (const RECT& r : rects_) total += int64_t{r.right - r.left} * (r.bottom - r.top);
  return total;
}

void Region::add(const RECT& rect) {
  if (rect::isEmpty(rect)) return;
  // Only the part of the new rectangle not yet covered is stored, so the list stays non-overlapping.
  std::vector<RECT> fresh{rect};
  for (const RECT& existing : rects_) {
    std::vector<RECT> rest;
    for (const RECT& piece : fresh) appendDifference(piece, existing, rest);
    fresh.swap(rest);
    if (fresh.empty()) return;
  }
  rects_.insert(rects_.end(), fresh.begin(), fresh.end());
}

void Region::add(const Region& other) {
  for (const RECT& r : other.rects_) add(r);
}

void Region::subtract(const RECT& rect) {
  if (rect::isEmpty(rect)) return;
  std::vector<RECT> rest;
  for (const RECT& r : rects_) appendDifference(r, rect, rest);
  rects_.swap(rest);
}

void Region::subtract(const Region& other) {
  for (const RECT& r : other.rects_) subtract(r);
}

void Region::intersect(const RECT& rect) {
  std::vector<RECT> kept;
  for (const RECT& r : rects_) {
    RECT common = rect::intersection(r, rect);
    if (!rect::isEmpty(common)) kept.push_back(common);
  }
  rects_.swap(kept);
}

void Region::intersect(const Region& other) {
  // Both lists are non-overlapping, so the pairwise intersections are too.
  std::vector<RECT> kept;
  for (const RECT& a : rects_)
    for (const RECT& b : other.rects_) {
      RECT common = rect::intersection(a, b);
      if (!rect::isEmpty(common)) kept.push_back(common);
    }
  rects_.swap(kept);
}

void Region::offset(int dx, int dy) {
  for (RECT& r : rects_) r = rect::offset(r, dx, dy);
}

bool Region::operator==(const Region& other) const {
  if (area() != other.area()) return false;
  Region rest = *this;
  rest.subtract(other);
  return rest.isEmpty();
}

}  // namespace device
