// The web backend: the device's screen on a page's canvas, input from the page's pointer, keys and
// soft-key buttons, and the browser's clock. Built only by the Emscripten build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/seam/backend.h"
#include "platform/seam/host_services.h"

namespace device {

// The program runs on the page's one thread. Every wait and sleep hands control back to the browser
// (the build unwinds and resumes the program's stack), which is when the page's events are queued
// and the canvas is shown; the program resumes when input arrives or the time runs out.
class WebBackend : public Backend, public HostServices {
 public:
  // Sizes the page's canvas to the screen and starts listening for input.
  WebBackend(int screenWidth, int screenHeight);

  void present(const Surface& screen, const RECT* rect) override;
  bool waitInput(InputEvent& event, int timeoutMs) override;
  uint64_t nowMs() override;
  void sleepMs(uint32_t ms) override;
  // On the page's soft-key buttons; the page hears only changes.
  void showSoftKeyLabels(const std::vector<std::u16string>& labels) override;
  // Of the host services, the page offers only the opening of addresses.
  HostServices* hostServices() override { return this; }
  // In a new tab of the browser.
  ExternalOpen openExternally(const std::string& address) override;

 private:
  // Pixels [first, end) of a row.
  struct Span {
    int first;
    int end;
  };
  static Span differingSpan(const Pixel* now, const Pixel* before, int left, int right);
  void showSpan(const Surface& screen, int y, Span span);
  bool takeQueuedInput(InputEvent& event);

  int width_;
  int height_;
  // What the canvas shows (or will at the page's next frame): a present hands on only the part of its
  // rectangle that differs.
  Surface shown_;
  // The same in the canvas's byte order, which the page reads in place.
  std::vector<uint32_t> canvasPixels_;
  std::vector<std::u16string> softKeyLabels_;
};

}  // namespace device
