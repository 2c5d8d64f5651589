// Drawing a run of text with the device's font onto a surface: for the window system's title strip,
// menus and message boxes, and the HTML view.
#pragma once

#include <string_view>

#include "device_types.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/text/font.h"

namespace device {

// Draws the run on one line whose top is y: the baseline lies at y + ascent, and the pen starts at x.
// Only the glyphs' set pixels are drawn, in `color`; nothing outside the clip rectangle (right and
// bottom exclusive) or the surface changes. Returns the pen's x after the run (x + the run's width).
int drawText(Surface& target, int x, int y, std::u16string_view text, FontStyle style, Pixel color, const RECT& clip);

// The same, clipped to a region (a device context's clip, a window's visible part).
int drawText(Surface& target, int x, int y, std::u16string_view text, FontStyle style, Pixel color, const Region& clip);

}  // namespace device
