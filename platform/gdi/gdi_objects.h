// The drawing layer's objects (bitmaps, brushes, pens, fonts and device contexts) in their one handle
// table, with the internal calls that other parts of the device use to make and read them.
#pragma once

#include <cstdint>
#include <memory>

#include "device_types.h"
#include "platform/core/handle_table.h"
#include "platform/gdi/surface.h"

namespace device {

struct Brush {
  enum class Style { Solid, Pattern, Null };
  Style style = Style::Null;
  Pixel color = 0;  // Solid
  Surface pattern;  // Pattern: the brush's own copy of the bitmap's pixels
};

struct Pen {
  enum class Style { Solid, Null };
  Style style = Style::Solid;
  Pixel color = 0;  // every pen is one pixel wide
};

// A font is defined by the text layer; the drawing layer only keeps and selects it. Stock fonts carry
// null data, which the text layer reads as its default font.
struct Font;
struct DeviceContext;

// Objects are held through shared pointers so that a context can keep the bitmap, brush, pen or font
// it has selected alive after the object's handle was deleted: deleting a selected object always
// succeeds, its handle is dead at once, and its pixels go when the last context lets go of them.
struct GdiObject {
  enum class Kind { Bitmap, Brush, Pen, Font, DeviceContext };
  Kind kind = Kind::Bitmap;
  bool isStock = false;
  std::shared_ptr<Surface> bitmap;
  std::shared_ptr<const Brush> brush;
  std::shared_ptr<const Pen> pen;
  std::shared_ptr<const Font> font;
  std::shared_ptr<DeviceContext> context;
};

// The table itself and the lookup of a handle are in gdi_state.h, beside the state that holds them.
uintptr_t addGdiObject(GdiObject object);

// A bitmap made from pixels (the shell's image loader, text rendering); null when the table is full or
// the surface is empty.
HBITMAP createBitmapFromSurface(Surface pixels);
// The pixels of a live bitmap, shared with the bitmap (drawing into them changes the bitmap); null for
// anything else.
std::shared_ptr<Surface> bitmapSurface(HBITMAP bitmap);

// Fonts, for the text layer: a handle for a font, the font behind a handle (null data for the stock
// font; nothing for a handle that is no font).
HFONT addFont(std::shared_ptr<const Font> font);
const GdiObject* findFont(HGDIOBJ font);

// The stock 1x1 bitmap that every memory context starts with.
HBITMAP stockBitmap();
// The font every context starts with (GetStockObject(SYSTEM_FONT)).
HFONT stockFont();

}  // namespace device
