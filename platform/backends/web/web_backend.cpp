// The web backend: the canvas, the page's queued input and the browser's clock behind the device's seam.
#include "platform/backends/web/web_backend.h"

#include <algorithm>

#include "platform/backends/web/web_page.h"

namespace device {

WebBackend::WebBackend(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {
  cablora_attach(screenWidth, screenHeight);
}

void WebBackend::present(const Surface& screen, const RECT* rect) {
  int left = 0, top = 0, right = screen.width, bottom = screen.height;
  if (rect != nullptr) {
    left = std::max<int>(rect->left, 0);
    top = std::max<int>(rect->top, 0);
    right = std::min<int>(rect->right, screen.width);
    bottom = std::min<int>(rect->bottom, screen.height);
  }
  if (left >= right || top >= bottom || screen.width != width_ || screen.height != height_) return;
  cablora_present(screen.pixels.data(), screen.width, left, top, right - left, bottom - top);
}

bool WebBackend::waitInput(InputEvent& event, int timeoutMs) {
  if (takeQueuedInput(event)) return true;
  if (timeoutMs == 0) return false;
  cablora_wait_for_input(timeoutMs);
  return takeQueuedInput(event);
}

uint64_t WebBackend::nowMs() { return static_cast<uint64_t>(cablora_now()); }

void WebBackend::sleepMs(uint32_t ms) { cablora_sleep(static_cast<int32_t>(std::min<uint32_t>(ms, INT32_MAX))); }

bool WebBackend::takeQueuedInput(InputEvent& event) {
  int32_t fields[4] = {};
  if (!cablora_take_input(fields)) return false;
  event = InputEvent{};
  switch (fields[0]) {
    case kWebStylusDown: event.kind = InputEvent::Kind::StylusDown; break;
    case kWebStylusMove: event.kind = InputEvent::Kind::StylusMove; break;
    case kWebStylusUp: event.kind = InputEvent::Kind::StylusUp; break;
    case kWebKeyDown: event.kind = InputEvent::Kind::KeyDown; break;
    case kWebKeyUp: event.kind = InputEvent::Kind::KeyUp; break;
    default: return false;
  }
  // The page keeps the stylus on the screen: a drag that leaves the canvas is held at its edge.
  event.x = std::clamp(fields[1], 0, width_ - 1);
  event.y = std::clamp(fields[2], 0, height_ - 1);
  event.key = static_cast<DeviceKey>(fields[3]);
  return true;
}

}  // namespace device
