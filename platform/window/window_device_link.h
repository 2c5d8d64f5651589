// The window system's link to the device: the screen surface, the backend's input wait and clock,
// the event log, and device contexts over the screen. The window system declares these few calls and
// the device defines them (platform/device/window_system_link.cpp), so the window system never
// includes the device; what the window system keeps itself is its part of the Device
// (window_system_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device_types.h"
#include "platform/seam/backend.h"
#include "platform/services/json_object.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rect_math.h"

namespace device {

// The screen, for the window system's own drawing: whatever it writes straight onto it is noted with
// markScreenDrawn, so that it is presented.
Surface& screenSurface();
void markScreenDrawn(const RECT& screenArea);
void markScreenDrawn(const Region& screenArea);
Backend& windowBackend();

// Presents what was drawn, then waits at most timeoutMs (negative: without limit) for input; false when
// none came (a script command that the wait carried out is none).
bool waitForDeviceInput(InputEvent& event, int timeoutMs);
uint64_t deviceNowMs();

// A record for the event log that starts with its kind, {"event":name}, and the writing of one.
JsonObject logRecord(std::string_view name);
void writeLog(const JsonObject& record);

// Writes a window's event to the log: {"event":name,"class":...,"title":...,"left":...,"top":...,
// "width":...,"height":...}, the window's rectangle in screen pixels.
void logWindowEvent(const char* name, const std::u16string& className, const std::u16string& title, const RECT& rect);

// A device context that draws onto the screen with (0, 0) at `origin` (screen pixels), clipped to
// `clip` (screen pixels). What it draws is presented. Closed with closeScreenDc.
HDC openScreenDc(POINT origin, const Region& clip);
void closeScreenDc(HDC dc);

// Draws a one-line text in the title strip's style (bold, `color`) with its left edge at x and
// vertically centred in `box` (screen pixels), clipped to `clip`.
void drawTitleText(const std::u16string& text, int x, const RECT& box, Pixel color, const Region& clip);

}  // namespace device
