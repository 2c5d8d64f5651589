// Device contexts: where a drawing operation lands (a surface, an origin, a clip) and what it draws
// with (the selected bitmap, brush, pen and font). Memory contexts come from CreateCompatibleDC; the
// window system makes contexts over the screen with the calls below.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "device_types.h"
#include "platform/gdi/drawn_area.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/rect_math.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace device {

struct DeviceContext {
  // The pixels drawn on: the selected bitmap's for a memory context, else the surface it was made over.
  std::shared_ptr<Surface> surface;
  // A memory context takes bitmaps and ends with DeleteDC; a surface context ends with
  // releaseSurfaceDC.
  bool isMemory = true;
  // Where the context's (0, 0) lies on the surface: every coordinate given to an operation is moved by it.
  POINT origin{0, 0};
  // The surface pixel where pattern brushes start; moves with the origin.
  POINT brushOrigin{0, 0};
  // In surface coordinates; nothing means the whole surface. Every operation also clips to the surface.
  std::optional<Region> clip;
  // Where the parts drawn on the surface are noted, for a surface that is shown (the screen); null
  // for one that is not.
  DrawnArea* drawnArea = nullptr;

  uintptr_t bitmapHandle = 0;
  uintptr_t brushHandle = 0;
  uintptr_t penHandle = 0;
  uintptr_t fontHandle = 0;
  std::shared_ptr<const Brush> brush;
  std::shared_ptr<const Pen> pen;
  std::shared_ptr<const Font> font;

  // Text state, kept here for the text layer (SetTextColor, SetBkColor, SetBkMode).
  COLORREF textColor = 0x000000;
  COLORREF backgroundColor = 0xFFFFFF;
  int backgroundMode = 2;  // opaque

  // Calls draw(part) for each part of a surface rectangle that operations may draw on: clipped to the
  // surface and the clip. Every caller draws on all of them, so they are noted as drawn here, once for
  // every operation. Nothing is allocated: a board repaint makes about a hundred of these.
  template <class Draw>
  void drawParts(const RECT& surfaceRect, Draw&& draw) const;
  // A rectangle in the context's coordinates, moved to the surface's.
  RECT toSurface(const RECT& rect) const;
};

// A context that draws onto `surface` with its (0, 0) at `origin` (surface pixels), clipped to `clip`
// (surface pixels, for example a window's visible region). It starts with the black pen, the white
// brush and the stock font, takes no bitmaps, and is refused by DeleteDC. The shared form keeps the
// surface alive; the plain form needs the surface to outlive the context (the screen does). What the
// context draws is noted in `drawn` when one is given; it must outlive the context.
HDC createSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, const Region& clip, DrawnArea* drawn = nullptr);
HDC createSurfaceDC(Surface& surface, POINT origin, const Region& clip, DrawnArea* drawn = nullptr);
// Changes where a context draws (for example when its window moved or was uncovered).
bool setSurfaceDCClip(HDC dc, const Region& clip);
bool setSurfaceDCOrigin(HDC dc, POINT origin);
// Ends a context made by createSurfaceDC (it works for memory contexts too).
bool releaseSurfaceDC(HDC dc);

template <class Draw>
void DeviceContext::drawParts(const RECT& surfaceRect, Draw&& draw) const {
  if (!surface) return;
  const RECT onSurface = rect::intersection(surfaceRect, RECT{0, 0, surface->width, surface->height});
  if (rect::isEmpty(onSurface)) return;
  auto drawPart = [&](const RECT& part) {
    if (drawnArea) drawnArea->add(part);
    draw(part);
  };
  if (!clip) {
    drawPart(onSurface);
    return;
  }
  for (const RECT& allowed : clip->rects()) {
    const RECT part = rect::intersection(onSurface, allowed);
    if (!rect::isEmpty(part)) drawPart(part);
  }
}

}  // namespace device
