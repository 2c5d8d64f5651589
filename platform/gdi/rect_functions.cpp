// The API's rectangle helpers: SetRect, InflateRect, OffsetRect, PtInRect, IntersectRect, IsRectEmpty.
#include "device_gdi.h"
#include "platform/gdi/rect_math.h"

// A null rectangle makes these calls return FALSE, except IsRectEmpty, which counts it as empty;
// edges are stored as computed, never reordered.
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

// Negative amounts shrink, and edges may cross: 0..4 with dx -3 becomes 3..1, which IsRectEmpty
// reports as empty.
BOOL InflateRect(RECT* rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
  return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect = device::rect::offset(*rect, dx, dy);
  return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) { return rect && device::rect::contains(*rect, point.x, point.y); }

// An empty intersection is all zeros, and reported as FALSE.
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b) {
  if (!result) return FALSE;
  // A null input still overwrites the result, so no stale edges remain in it.
  if (!a || !b) {
    *result = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *result = device::rect::intersection(*a, *b);
  // Right and bottom are exclusive, so 0..10 and 10..20 only touch and give FALSE.
  return device::rect::isEmpty(*result) ? FALSE : TRUE;
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || device::rect::isEmpty(*rect); }
