// The web backend: the canvas, the page's queued input and the browser's clock behind the device's seam.
#include "platform/backends/web/web_backend.h"

#include <algorithm>
#include <cstring>

#include "platform/backends/web/web_page.h"

namespace device {

namespace {

// The smallest rectangle of `area` (left, top, right, bottom) where the two surfaces differ; empty
// (right <= left) when they are the same there.
RECT changedArea(const Surface& now, const Surface& before, RECT area) {
  RECT changed{area.right, area.bottom, area.left, area.top};
  const size_t rowBytes = sizeof(Pixel) * static_cast<size_t>(area.right - area.left);
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* a = now.row(y) + area.left;
    const Pixel* b = before.row(y) + area.left;
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    int first = 0, last = area.right - area.left - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    changed.left = std::min<LONG>(changed.left, area.left + first);
    changed.right = std::max<LONG>(changed.right, area.left + last + 1);
    changed.top = std::min<LONG>(changed.top, y);
    changed.bottom = y + 1;
  }
  return changed;
}

}  // namespace

WebBackend::WebBackend(int screenWidth, int screenHeight)
    : width_(screenWidth), height_(screenHeight), shown_(screenWidth, screenHeight) {
  cablora_attach(screenWidth, screenHeight);
  // The canvas starts black, as the surface that stands for it.
  cablora_present(shown_.pixels.data(), width_, 0, 0, width_, height_);
}

void WebBackend::present(const Surface& screen, const RECT* rect) {
  if (screen.width != width_ || screen.height != height_) return;
  RECT area{0, 0, width_, height_};
  if (rect != nullptr) {
    area.left = std::max<LONG>(rect->left, 0);
    area.top = std::max<LONG>(rect->top, 0);
    area.right = std::min<LONG>(rect->right, width_);
    area.bottom = std::min<LONG>(rect->bottom, height_);
  }
  if (area.left >= area.right || area.top >= area.bottom) return;
  const RECT changed = changedArea(screen, shown_, area);
  if (changed.left >= changed.right) return;
  const int width = changed.right - changed.left;
  for (int y = changed.top; y < changed.bottom; ++y) {
    std::memcpy(shown_.row(y) + changed.left, screen.row(y) + changed.left, sizeof(Pixel) * static_cast<size_t>(width));
  }
  cablora_present(screen.pixels.data(), width_, changed.left, changed.top, width, changed.bottom - changed.top);
}

bool WebBackend::waitInput(InputEvent& event, int timeoutMs) {
  if (takeQueuedInput(event)) return true;
  if (timeoutMs == 0) return false;
  cablora_wait_for_input(timeoutMs);
  return takeQueuedInput(event);
}

uint64_t WebBackend::nowMs() { return static_cast<uint64_t>(cablora_now()); }

void WebBackend::sleepMs(uint32_t ms) { cablora_sleep(static_cast<int32_t>(std::min<uint32_t>(ms, INT32_MAX))); }

ExternalOpen WebBackend::openExternally(const std::string& address) {
  return cablora_open_address(address.c_str()) ? ExternalOpen::Opened : ExternalOpen::Failed;
}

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
