// The window system's side of its link to the device: the calls of window_device_link.h, over the
// table of the device's functions that the device installs at the program's start.
#include "platform/window/window_device_link.h"

#include <cstdio>
#include <cstdlib>

#include "platform/gdi/device_context.h"
#include "platform/text/font.h"
#include "platform/text/text_drawing.h"
#include "platform/window/window_hooks.h"

namespace device {
namespace {

WindowDeviceLink installedLink{};

// The link as installed; a window system linked without the device that installs it cannot run.
const WindowDeviceLink& link() {
  if (!installedLink.screen) {
    std::fputs("cablora: the window system was linked without the device: there is no screen\n", stderr);
    std::abort();
  }
  return installedLink;
}

}  // namespace

void installWindowDeviceLink(const WindowDeviceLink& link) { installedLink = link; }

Surface& screenSurface() { return link().screen(); }

void markScreenDrawn(const RECT& screenArea) { link().drawnArea().add(screenArea); }

void markScreenDrawn(const Region& screenArea) { link().drawnArea().add(screenArea.bounds()); }

Backend& windowBackend() { return link().backend(); }

bool waitForDeviceInput(InputEvent& event, int timeoutMs) { return link().waitForInput(event, timeoutMs); }

uint64_t deviceNowMs() { return link().backend().nowMs(); }

JsonObject logRecord(std::string_view name) { return link().logRecord(name); }

void writeLog(const JsonObject& record) { link().writeLog(record); }

void logWindowEvent(const char* name, const std::u16string& className, const std::u16string& title, const RECT& rect) {
  JsonObject record = logRecord(name);
  record.add("class", std::u16string_view(className)).add("title", std::u16string_view(title));
  record.add("left", rect.left).add("top", rect.top).add("width", rect.right - rect.left).add("height", rect.bottom - rect.top);
  writeLog(record);
}

HDC openScreenDc(POINT origin, const Region& clip) {
  return createSurfaceDC(screenSurface(), origin, clip, &link().drawnArea());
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

void failRun(const std::string& message) {
  link().failRun(message);
  std::abort();  // the device's failRun ends the process; it never comes back here
}

}  // namespace device
