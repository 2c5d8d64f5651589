// Device contexts: memory contexts, contexts over any surface, and selecting objects into them.
#include "platform/gdi/device_context.h"

#include <utility>

#include "device_gdi.h"
#include "platform/gdi/rect_math.h"

namespace device {
namespace {

// A new context with the default pen, brush and font selected.
std::shared_ptr<DeviceContext> newContext(std::shared_ptr<Surface> surface, bool isMemory) {
  auto context = std::make_shared<DeviceContext>();
  context->surface = std::move(surface);
  context->isMemory = isMemory;
  context->brushHandle = fromHandle(GetStockObject(WHITE_BRUSH));
  context->brush = findGdiObject(GetStockObject(WHITE_BRUSH), GdiObject::Kind::Brush)->brush;
  context->penHandle = fromHandle(GetStockObject(BLACK_PEN));
  context->pen = findGdiObject(GetStockObject(BLACK_PEN), GdiObject::Kind::Pen)->pen;
  // Only the font's handle is set here; the brush and pen also get their objects.
  context->fontHandle = fromHandle(stockFont());
  return context;
}

// Contexts share the object table with pens, brushes and bitmaps, which is why releasing one goes
// through gdiObjects() too.
HDC addContext(std::shared_ptr<DeviceContext> context) {
  GdiObject object;
  object.kind = GdiObject::Kind::DeviceContext;
  object.context = std::move(context);
  return toHandle<HDC>(addGdiObject(std::move(object)));
}

// Replaces the selection of one kind and returns the handle it replaced.
HGDIOBJ select(DeviceContext& context, uintptr_t handle, const GdiObject& object) {
  uintptr_t previous = 0;
  switch (object.kind) {
    case GdiObject::Kind::Bitmap:
      // Only a memory context can change its surface. The refusal comes before any field is
      // touched, so the old selection stays whole.
      if (!context.isMemory) return nullptr;
      // Handle and object change together: drawing state comes from the object, while the handle
      // is kept to be returned by the next selection of this kind.
      previous = std::exchange(context.bitmapHandle, handle);
      context.surface = object.bitmap;
      break;
    case GdiObject::Kind::Brush:
      previous = std::exchange(context.brushHandle, handle);
      context.brush = object.brush;
      break;
    case GdiObject::Kind::Pen:
      previous = std::exchange(context.penHandle, handle);
      context.pen = object.pen;
      break;
    case GdiObject::Kind::Font:
      previous = std::exchange(context.fontHandle, handle);
      context.font = object.font;
      break;
    case GdiObject::Kind::DeviceContext: return nullptr;
  }
  return toHandle<HGDIOBJ>(previous);
}

}  // namespace

// With origin (10, 20), the rectangle 0, 0, 5, 5 becomes 10, 20, 15, 25.
RECT DeviceContext::toSurface(const RECT& r) const { return rect::offset(r, origin.x, origin.y); }

// The context is marked as not memory, so SelectObject refuses a bitmap for it and DeleteDC leaves
// it alone; it ends through releaseSurfaceDC.
HDC createSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, const Region& clip, DrawnArea* drawn) {
  if (!surface) return nullptr;
  std::shared_ptr<DeviceContext> context = newContext(std::move(surface), false);
  context->origin = origin;
  context->brushOrigin = origin;
  context->clip = clip;
  context->drawnArea = drawn;
  return addContext(std::move(context));
}

// The caller must keep the surface alive until the context is released.
HDC createSurfaceDC(Surface& surface, POINT origin, const Region& clip, DrawnArea* drawn) {
  // An aliasing pointer with no owner: the context never frees the surface.
  return createSurfaceDC(std::shared_ptr<Surface>(std::shared_ptr<Surface>(), &surface), origin, clip, drawn);
}

bool setSurfaceDCClip(HDC dc, const Region& clip) {
  DeviceContext* context = findDeviceContext(dc);
  if (!context) return false;
  // The new region replaces the old one; the two are not intersected.
  context->clip = clip;
  return true;
}

bool setSurfaceDCOrigin(HDC dc, POINT origin) {
  DeviceContext* context = findDeviceContext(dc);
  if (!context) return false;
  context->origin = origin;
  // The brush origin moves along, as at creation, so the two stay equal after a move.
  context->brushOrigin = origin;
  return true;
}

bool releaseSurfaceDC(HDC dc) {
  // The table holds other kinds of objects as well, so the handle must prove to be a context
  // before anything is removed.
  if (!findDeviceContext(dc)) return false;
  return gdiObjects().remove(fromHandle(dc)) != nullptr;
}

}  // namespace device

HDC CreateCompatibleDC(HDC reference) {
  // A null reference is accepted. Any other must be a known context, but nothing is copied from
  // it.
  if (reference && !device::findDeviceContext(reference)) return nullptr;
  HBITMAP bitmap = device::stockBitmap();
  std::shared_ptr<device::DeviceContext> context = device::newContext(device::bitmapSurface(bitmap), true);
  // Recording the stock bitmap's handle lets the first bitmap selection return it, so a caller can
  // select it back later.
  context->bitmapHandle = device::fromHandle(bitmap);
  return device::addContext(std::move(context));
}

BOOL DeleteDC(HDC dc) {
  device::DeviceContext* context = device::findDeviceContext(dc);
  if (!context || !context->isMemory) return FALSE;
  return device::releaseSurfaceDC(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  device::DeviceContext* context = device::findDeviceContext(dc);
  device::GdiObject* found = device::gdiObjects().find(device::fromHandle(object));
  // Both lookups come before the selection, so an unknown context or object changes nothing.
  if (!context || !found) return nullptr;
  return device::select(*context, device::fromHandle(object), *found);
}
