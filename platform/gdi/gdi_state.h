// The part of the running device that the drawing layer keeps: the one handle table of its objects,
// whose first entries are the stock objects. The Device (platform/device/device.h) holds it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/handle_table.h"
#include "platform/gdi/gdi_objects.h"

namespace device {

struct StockObjects {
  uintptr_t whiteBrush, blackBrush, nullBrush, whitePen, blackPen, nullPen, font, bitmap;
};

struct GdiState {
  HandleTable<GdiObject> objects{HandleKind::Gdi};
  // Made when the first object is added, so they take the table's first slots.
  std::optional<StockObjects> stock;
};

// The running device's drawing objects, made with a new device when none runs. Reached by every
// drawing call, so it is an inline read of a pointer that the device keeps pointing at its part
// (core/running_device.h); the drawing layer never includes the layers above it.
extern GdiState* runningGdi;
GdiState& gdiStateOfNewDevice();
inline GdiState& gdiState() { return runningGdi ? *runningGdi : gdiStateOfNewDevice(); }

inline HandleTable<GdiObject>& gdiObjects() { return gdiState().objects; }

// The live object of a handle if it is of that kind, else null. Every drawing call looks up one or
// two, so the lookup is inline.
inline GdiObject* findGdiObject(const void* handle, GdiObject::Kind kind) {
  GdiObject* object = gdiObjects().find(reinterpret_cast<uintptr_t>(handle));
  return object && object->kind == kind ? object : nullptr;
}

// The context of a handle; null for anything that is no live context.
inline DeviceContext* findDeviceContext(HDC dc) {
  GdiObject* object = findGdiObject(dc, GdiObject::Kind::DeviceContext);
  return object ? object->context.get() : nullptr;
}

}  // namespace device
