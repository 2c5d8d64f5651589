// The web backend: the canvas, the page's queued input and the browser's clock behind the device's seam.
#include "platform/backends/web/web_backend.h"

#include <algorithm>
#include <cstring>

#include "platform/backends/web/web_page.h"
#include "platform/services/utf8.h"

namespace device {

namespace {

// A 0x00RRGGBB screen pixel as the canvas stores it: the bytes R, G, B and an opaque A, which a
// little-endian word (WebAssembly's) holds as 0xAABBGGRR.
uint32_t canvasPixel(Pixel pixel) {
  return 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// The part of the screen inside the rectangle (the whole screen for none).
RECT onScreen(const RECT* rect, int width, int height) {
  if (rect == nullptr) return RECT{0, 0, width, height};
  return RECT{std::max<LONG>(rect->left, 0), std::max<LONG>(rect->top, 0), std::min<LONG>(rect->right, width),
              std::min<LONG>(rect->bottom, height)};
}

// Whether the two pixels at a equal the two at b, compared as one 64-bit word: half the steps of
// comparing pixel by pixel, which is most of a present's time.
bool sameTwo(const Pixel* a, const Pixel* b) {
  uint64_t wordA = 0, wordB = 0;
  std::memcpy(&wordA, a, sizeof wordA);
  std::memcpy(&wordB, b, sizeof wordB);
  return wordA == wordB;
}

}  // namespace

// The span of pixels [left, right) of a row from the first where the rows differ to the last; empty
// (first == end) where they are the same.
WebBackend::Span WebBackend::differingSpan(const Pixel* now, const Pixel* before, int left, int right) {
  int first = left;
  while (first + 2 <= right && sameTwo(now + first, before + first)) first += 2;
  while (first < right && now[first] == before[first]) ++first;
  if (first == right) return Span{right, right};
  int end = right;
  while (end - 2 > first && sameTwo(now + end - 2, before + end - 2)) end -= 2;
  while (now[end - 1] == before[end - 1]) --end;
  return Span{first, end};
}

WebBackend::WebBackend(int screenWidth, int screenHeight)
    : width_(screenWidth),
      height_(screenHeight),
      shown_(screenWidth, screenHeight),
      canvasPixels_(static_cast<size_t>(screenWidth) * static_cast<size_t>(screenHeight), canvasPixel(0)) {
  cablora_attach(screenWidth, screenHeight);
  // The canvas starts black, as the surface that stands for it.
  cablora_present(reinterpret_cast<const uint8_t*>(canvasPixels_.data()), 0, 0, width_, height_);
}

// The device presents each area drawn since it last waited, often more than what changed (a panel
// redrawn with one digit new): the canvas is handed only the smallest rectangle around the pixels that
// differ from what it shows, in its own byte order, turned here (the page's script takes several times
// as long).
void WebBackend::present(const Surface& screen, const RECT* rect) {
  if (screen.width != width_ || screen.height != height_) return;
  const RECT area = onScreen(rect, width_, height_);
  RECT changed{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    const Span span = differingSpan(screen.row(y), shown_.row(y), area.left, area.right);
    if (span.first == span.end) continue;
    showSpan(screen, y, span);
    changed = RECT{std::min<LONG>(changed.left, span.first), std::min<LONG>(changed.top, y),
                   std::max<LONG>(changed.right, span.end), y + 1};
  }
  if (changed.left >= changed.right) return;
  cablora_present(reinterpret_cast<const uint8_t*>(canvasPixels_.data()), changed.left, changed.top,
                  changed.right - changed.left, changed.bottom - changed.top);
}

// The span goes into what the canvas shows, and turned into the canvas's byte order.
void WebBackend::showSpan(const Surface& screen, int y, Span span) {
  const Pixel* from = screen.row(y);
  Pixel* shown = shown_.row(y);
  uint32_t* canvas = canvasPixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  for (int x = span.first; x < span.end; ++x) {
    shown[x] = from[x];
    canvas[x] = canvasPixel(from[x]);
  }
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

void WebBackend::showSoftKeyLabels(const std::vector<std::u16string>& labels) {
  if (labels == softKeyLabels_) return;
  softKeyLabels_ = labels;
  const std::string left = labels.size() > 0 ? utf8FromUtf16(labels[0]) : std::string();
  const std::string right = labels.size() > 1 ? utf8FromUtf16(labels[1]) : std::string();
  cablora_label_soft_keys(left.c_str(), right.c_str());
}

bool WebBackend::takeQueuedInput(InputEvent& event) {
  int32_t fields[5] = {};
  if (!cablora_take_input(fields)) return false;
  event = InputEvent{};
  switch (fields[0]) {
    case kWebStylusDown: event.kind = InputEvent::Kind::StylusDown; break;
    case kWebStylusMove: event.kind = InputEvent::Kind::StylusMove; break;
    case kWebStylusUp: event.kind = InputEvent::Kind::StylusUp; break;
    case kWebKeyDown: event.kind = InputEvent::Kind::KeyDown; break;
    case kWebKeyUp: event.kind = InputEvent::Kind::KeyUp; break;
    case kWebWheel: event.kind = InputEvent::Kind::Wheel; break;
    case kWebQuit: event.kind = InputEvent::Kind::Quit; break;
    default: return false;
  }
  // The page keeps the stylus on the screen: a drag that leaves the canvas is held at its edge.
  event.x = std::clamp(fields[1], 0, width_ - 1);
  event.y = std::clamp(fields[2], 0, height_ - 1);
  event.key = static_cast<DeviceKey>(fields[3]);
  event.notches = fields[4];
  return true;
}

}  // namespace device
