// The device's side of the window system's link (declared in platform/window/window_device_link.h): the
// runtime's screen, input, clock and log, contexts over the screen and the title strip's text.
#include "platform/window/window_device_link.h"

#include "platform/device/device_runtime.h"
#include "platform/device/event_log.h"
#include "platform/gdi/device_context.h"
#include "platform/text/text_drawing.h"

namespace device {

Surface& screenSurface() { return runtime().screen(); }

void markScreenDrawn(const RECT& screenArea) { runtime().drawnArea().add(screenArea); }

void markScreenDrawn(const Region& screenArea) { runtime().drawnArea().add(screenArea.bounds()); }

Backend& windowBackend() { return runtime().backend(); }

bool waitForDeviceInput(InputEvent& event, int timeoutMs) { return waitForInput(event, timeoutMs); }

uint64_t deviceNowMs() { return runtime().backend().nowMs(); }

JsonObject logRecord(std::string_view name) { return logEvent(name); }

void writeLog(const JsonObject& record) { eventLog().write(record); }

void logWindowEvent(const char* name, const std::u16string& className, const std::u16string& title, const RECT& rect) {
  JsonObject record = logEvent(name);
  record.add("class", std::u16string_view(className)).add("title", std::u16string_view(title));
  record.add("left", rect.left).add("top", rect.top).add("width", rect.right - rect.left).add("height", rect.bottom - rect.top);
  eventLog().write(record);
}

HDC openScreenDc(POINT origin, const Region& clip) {
  return createSurfaceDC(screenSurface(), origin, clip, &runtime().drawnArea());
}

void closeScreenDc(HDC dc) { releaseSurfaceDC(dc); }

void drawTitleText(const std::u16string& text, int x, const RECT& box, Pixel color, const Region& clip) {
  FontMetrics metrics = fontMetrics(FontStyle::Bold);
  int top = box.top + (box.bottom - box.top - metrics.lineHeight) / 2;
  Region drawn = clip;
  drawn.intersect(box);
  markScreenDrawn(drawn);
  drawText(screenSurface(), x, top, text, FontStyle::Bold, color, clip);
}

}  // namespace device
