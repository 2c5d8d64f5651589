// The drawing operations: BitBlt, FillRect and Rectangle, each clipped to its context's surface and
// clip region.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "device_gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/pixel_rows.h"
#include "platform/gdi/rect_math.h"

namespace device {
namespace {

// Coordinates far beyond any surface are pulled in first, so that no sum below can overflow.
constexpr int64_t kCoordinateLimit = int64_t{1} << 28;

LONG clampCoordinate(int64_t value) {
  return static_cast<LONG>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

// A rectangle given in the context's coordinates, on the surface.
RECT surfaceRect(const DeviceContext& context, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return RECT{clampCoordinate(left + context.origin.x), clampCoordinate(top + context.origin.y),
              clampCoordinate(right + context.origin.x), clampCoordinate(bottom + context.origin.y)};
}

int wrap(int value, int size) {
  int remainder = value % size;
  return remainder < 0 ? remainder + size : remainder;
}

// One row of a pattern fill: one period of the pattern from its phase at the row's start, then the
// filled part copied after itself until the row is full (a few copies instead of a run per period).
void fillPatternRow(Pixel* row, int width, const Pixel* patternRow, int patternWidth, int patternX) {
  const int first = std::min(patternWidth - patternX, width);
  copyRun(row, patternRow + patternX, first);
  if (first < width) copyRun(row + first, patternRow, std::min(patternX, width - first));
  for (int filled = std::min(patternWidth, width); filled < width; filled *= 2)
    std::memcpy(row + filled, row, sizeof(Pixel) * static_cast<size_t>(std::min(filled, width - filled)));
}

void fillPart(const DeviceContext& context, const RECT& part, const Brush& brush) {
  Surface& surface = *context.surface;
  const int width = part.right - part.left;
  if (brush.style == Brush::Style::Solid) {
    for (int y = part.top; y < part.bottom; ++y) std::fill_n(surface.row(y) + part.left, width, brush.color);
    return;
  }
  // The pattern repeats down the part too: a row one pattern height below a filled row is its copy.
  const Surface& pattern = brush.pattern;
  const int patternX = wrap(part.left - context.brushOrigin.x, pattern.width);
  for (int y = part.top; y < part.bottom; ++y) {
    Pixel* row = surface.row(y) + part.left;
    if (y - part.top >= pattern.height) {
      std::memcpy(row, surface.row(y - pattern.height) + part.left, sizeof(Pixel) * static_cast<size_t>(width));
      continue;
    }
    fillPatternRow(row, width, pattern.row(wrap(y - context.brushOrigin.y, pattern.height)), pattern.width, patternX);
  }
}

// Fills a surface rectangle with a brush, inside the context's clip.
void fillSurfaceRect(const DeviceContext& context, const RECT& rect, const Brush& brush) {
  if (brush.style == Brush::Style::Null) return;
  if (brush.style == Brush::Style::Pattern && (brush.pattern.width <= 0 || brush.pattern.height <= 0)) return;
  context.drawParts(rect, [&](const RECT& part) { fillPart(context, part, brush); });
}

void fillSurfaceRect(const DeviceContext& context, const RECT& rect, Pixel color) {
  fillSurfaceRect(context, rect, Brush{Brush::Style::Solid, color, {}});
}

// The source pixels of a copy, taken before anything is written, for a copy within one surface.
Surface copyOf(const Surface& surface, const RECT& area) {
  Surface copy(area.right - area.left, area.bottom - area.top);
  for (int y = area.top; y < area.bottom; ++y)
    std::memcpy(copy.row(y - area.top), surface.row(y) + area.left, sizeof(Pixel) * copy.width);
  return copy;
}

}  // namespace
}  // namespace device

using device::DeviceContext;

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  DeviceContext* to = device::findDeviceContext(target);
  DeviceContext* from = device::findDeviceContext(source);
  if (!to || !from || rop != SRCCOPY || width < 0 || height < 0) return FALSE;
  if (!to->surface || !from->surface) return FALSE;
  // The source rectangle on its surface, limited to that surface; the target rectangle follows it.
  RECT wanted = device::surfaceRect(*from, sourceX, sourceY, int64_t{sourceX} + width, int64_t{sourceY} + height);
  RECT available = device::rect::intersection(wanted, RECT{0, 0, from->surface->width, from->surface->height});
  if (device::rect::isEmpty(available)) return TRUE;
  int dx = device::clampCoordinate(int64_t{x} + to->origin.x - wanted.left);
  int dy = device::clampCoordinate(int64_t{y} + to->origin.y - wanted.top);
  RECT destination = device::rect::offset(available, dx, dy);
  device::Surface overlapCopy;
  const device::Surface* pixels = from->surface.get();
  POINT shift{dx, dy};  // target pixel = source pixel + shift
  if (from->surface.get() == to->surface.get()) {
    overlapCopy = device::copyOf(*from->surface, available);
    pixels = &overlapCopy;
    shift = POINT{destination.left, destination.top};
  }
  device::Surface& onto = *to->surface;
  to->drawParts(destination, [&](const RECT& part) {
    device::copyRows(onto.row(part.top) + part.left, onto.width,
                     pixels->row(part.top - shift.y) + (part.left - shift.x), pixels->width, part.right - part.left,
                     part.bottom - part.top);
  });
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = device::findDeviceContext(dc);
  device::GdiObject* object = device::findGdiObject(brush, device::GdiObject::Kind::Brush);
  if (!context || !rect || !object) return 0;
  device::fillSurfaceRect(*context, device::surfaceRect(*context, rect->left, rect->top, rect->right, rect->bottom),
                          *object->brush);
  return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* context = device::findDeviceContext(dc);
  if (!context || !context->pen || !context->brush) return FALSE;
  RECT r = device::surfaceRect(*context, std::min(left, right), std::min(top, bottom), std::max(left, right),
                               std::max(top, bottom));
  if (device::rect::isEmpty(r)) return TRUE;
  if (context->pen->style == device::Pen::Style::Null) {
    device::fillSurfaceRect(*context, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, *context->brush);
    return TRUE;
  }
  device::fillSurfaceRect(*context, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, *context->brush);
  device::Pixel ink = context->pen->color;
  device::fillSurfaceRect(*context, RECT{r.left, r.top, r.right, r.top + 1}, ink);
  device::fillSurfaceRect(*context, RECT{r.left, r.bottom - 1, r.right, r.bottom}, ink);
  device::fillSurfaceRect(*context, RECT{r.left, r.top, r.left + 1, r.bottom}, ink);
  device::fillSurfaceRect(*context, RECT{r.right - 1, r.top, r.right, r.bottom}, ink);
  return TRUE;
}
