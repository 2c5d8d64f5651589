// The window system's link to the device: the screen surface, the backend's input wait and clock,
// the event log, and device contexts over the screen. The window system declares these few calls and
// defines them over a table of the device's functions, which the device installs at the program's
// start (platform/device/window_system_link.cpp), so the window system never includes or links the
// device; what the window system keeps itself is its part of the Device (window_system_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device_types.h"
#include "platform/seam/backend.h"
#include "platform/services/json_object.h"
#include "platform/gdi/drawn_area.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rect_math.h"

namespace device {

// What the device lends the window system: its screen and the record of what was drawn on it since
// the last present, its backend and input wait (which presents first), the event log's records and
// the end of a failed run (message to stderr, exit code; never returns).
struct WindowDeviceLink {
  Surface& (*screen)();
  DrawnArea& (*drawnArea)();
  Backend& (*backend)();
  bool (*waitForInput)(InputEvent& event, int timeoutMs);
  JsonObject (*logRecord)(std::string_view name);
  void (*writeLog)(const JsonObject& record);
  void (*failRun)(const std::string& message);
};
void installWindowDeviceLink(const WindowDeviceLink& link);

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
