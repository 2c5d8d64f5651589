// The drawing layer's handle table, stock objects, bitmaps, brushes and pens.
#include "platform/gdi/gdi_objects.h"

#include <cstring>

#include "device_gdi.h"
#include "platform/gdi/gdi_state.h"

namespace device {
namespace {

// Two limits work together in CreateCompatibleBitmap: each side may reach 16384, but a square of
// that side would hold 268,435,456 pixels, four times what the total below allows.
constexpr int kMaxBitmapSide = 16384;
constexpr int64_t kMaxBitmapPixels = int64_t{64} << 20;

// Takes the object by value and hands it back marked; the mark is what makes DeleteObject leave
// the entry in place.
GdiObject stockObject(GdiObject object) {
  object.isStock = true;
  return object;
}

// The brush is frozen behind a pointer to const, so contexts that select it can share it without
// one changing it for another.
GdiObject brushObject(Brush brush) {
  GdiObject object;
  object.kind = GdiObject::Kind::Brush;
  object.brush = std::make_shared<const Brush>(std::move(brush));
  return object;
}

GdiObject penObject(Pen pen) {
  GdiObject object;
  object.kind = GdiObject::Kind::Pen;
  object.pen = std::make_shared<const Pen>(pen);
  return object;
}

GdiObject bitmapObject(Surface pixels) {
  GdiObject object;
  object.kind = GdiObject::Kind::Bitmap;
  object.bitmap = std::make_shared<Surface>(std::move(pixels));
  return object;
}

// Adds straight to the table, not through addGdiObject: that calls stock(), whose optional is
// still empty until this returns, so the two would call each other without end.
StockObjects makeStockObjects() {
  HandleTable<GdiObject>& table = gdiObjects();
  auto add = [&](GdiObject object) { return table.add(std::make_unique<GdiObject>(stockObject(std::move(object)))); };
  StockObjects made{};
  made.whiteBrush = add(brushObject(Brush{Brush::Style::Solid, 0xFFFFFF, {}}));
  made.blackBrush = add(brushObject(Brush{Brush::Style::Solid, 0x000000, {}}));
  made.nullBrush = add(brushObject(Brush{Brush::Style::Null, 0, {}}));
  made.whitePen = add(penObject(Pen{Pen::Style::Solid, 0xFFFFFF}));
  made.blackPen = add(penObject(Pen{Pen::Style::Solid, 0x000000}));
  made.nullPen = add(penObject(Pen{Pen::Style::Null, 0}));
  GdiObject font;
  font.kind = GdiObject::Kind::Font;
  made.font = add(std::move(font));
  made.bitmap = add(bitmapObject(Surface(1, 1)));
  return made;
}

// The stock objects are the first entries of the table, made once per device, and never removed.
const StockObjects& stock() {
  // A reference into the device's state, so the assignment below is kept and later calls skip the
  // making.
  std::optional<StockObjects>& objects = gdiState().stock;
  if (!objects) objects = makeStockObjects();
  return *objects;
}

}  // namespace

uintptr_t addGdiObject(GdiObject object) {
  stock();  // the stock objects come first, whoever adds the first object
  return gdiObjects().add(std::make_unique<GdiObject>(std::move(object)));
}

HBITMAP createBitmapFromSurface(Surface pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
  // Width is widened to size_t before the product, so the count cannot overflow int. A 10 by 4
  // surface must carry exactly 40 pixels.
  if (pixels.pixels.size() != static_cast<size_t>(pixels.width) * pixels.height) return nullptr;
  return toHandle<HBITMAP>(addGdiObject(bitmapObject(std::move(pixels))));
}

// The caller becomes a co-owner, so the pixels outlive a DeleteObject of the handle.
std::shared_ptr<Surface> bitmapSurface(HBITMAP bitmap) {
  GdiObject* object = findGdiObject(bitmap, GdiObject::Kind::Bitmap);
  return object ? object->bitmap : nullptr;
}

HFONT addFont(std::shared_ptr<const Font> font) {
  GdiObject object;
  object.kind = GdiObject::Kind::Font;
  object.font = std::move(font);
  return toHandle<HFONT>(addGdiObject(std::move(object)));
}

// Returns the table's object, not its font pointer, so that the stock font (an object with null
// data) differs from a handle that is no font (null).
const GdiObject* findFont(HGDIOBJ font) { return findGdiObject(font, GdiObject::Kind::Font); }

HBITMAP stockBitmap() { return toHandle<HBITMAP>(stock().bitmap); }
HFONT stockFont() { return toHandle<HFONT>(stock().font); }

}  // namespace device

using device::GdiObject;

HGDIOBJ GetStockObject(int which) {
  const device::StockObjects& stock = device::stock();
  switch (which) {
    case WHITE_BRUSH: return device::toHandle<HGDIOBJ>(stock.whiteBrush);
    case BLACK_BRUSH: return device::toHandle<HGDIOBJ>(stock.blackBrush);
    case NULL_BRUSH: return device::toHandle<HGDIOBJ>(stock.nullBrush);
    case WHITE_PEN: return device::toHandle<HGDIOBJ>(stock.whitePen);
    case BLACK_PEN: return device::toHandle<HGDIOBJ>(stock.blackPen);
    case NULL_PEN: return device::toHandle<HGDIOBJ>(stock.nullPen);
    case SYSTEM_FONT: return device::toHandle<HGDIOBJ>(stock.font);
    default: return nullptr;
  }
}

HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height) {
  // The reference is only checked, never read for a format. Null is accepted, but a handle that is
  // no live context fails the call.
  if (reference && !device::findDeviceContext(reference)) return nullptr;
  if (width <= 0 || height <= 0 || width > device::kMaxBitmapSide || height > device::kMaxBitmapSide) return nullptr;
  // A 16384 by 4096 bitmap is exactly 67,108,864 pixels and passes; one more row is refused.
  if (int64_t{width} * height > device::kMaxBitmapPixels) return nullptr;
  return device::createBitmapFromSurface(device::Surface(width, height, 0x000000));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  // The mask drops the top byte before conversion: 0xFF123456 is treated as 0x123456.
  device::Brush brush{device::Brush::Style::Solid, device::pixelFromColor(color & 0xFFFFFF), {}};
  return device::toHandle<HBRUSH>(device::addGdiObject(device::brushObject(std::move(brush))));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  std::shared_ptr<device::Surface> pixels = device::bitmapSurface(bitmap);
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) return nullptr;
  // Dereferencing copies the pixels, so drawing into the bitmap later, or deleting it, leaves the
  // brush unchanged.
  device::Brush brush{device::Brush::Style::Pattern, 0, *pixels};
  return device::toHandle<HBRUSH>(device::addGdiObject(device::brushObject(std::move(brush))));
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* found = device::gdiObjects().find(device::fromHandle(object));
  // Contexts share this table, so their handles are found here too and must be turned away; they
  // end through DeleteDC or releaseSurfaceDC.
  if (!found || found->kind == GdiObject::Kind::DeviceContext) return FALSE;
  // Reports success but keeps the entry, because StockObjects goes on handing out the same handle.
  if (found->isStock) return TRUE;
  device::gdiObjects().remove(device::fromHandle(object));
  return TRUE;
}

int GetObjectW(HGDIOBJ object, int bufferSize, LPVOID buffer) {
  GdiObject* found = device::findGdiObject(object, GdiObject::Kind::Bitmap);
  if (!found) return 0;
  // A null buffer asks for the size needed, so this comes before the size check and bufferSize is
  // ignored.
  if (!buffer) return static_cast<int>(sizeof(BITMAP));
  if (bufferSize < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP record{};
  record.bmWidth = found->bitmap->width;
  record.bmHeight = found->bitmap->height;
  // Four bytes a pixel with no padding: a width of 10 gives 40.
  record.bmWidthBytes = found->bitmap->width * 4;
  record.bmPlanes = 1;
  record.bmBitsPixel = 32;
  std::memcpy(buffer, &record, sizeof(record));
  return static_cast<int>(sizeof(BITMAP));
}
