// Speed of the window system itself on the headless device: drawing and invalidating in a quiet
// moment (the visible regions as they stand), and one more page opened over a stack of pages, whose
// cost must not grow with the height of the stack.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform.h"
#include "platform/device/device_options.h"
#include "platform/device/device_runtime.h"
#include "platform/window/window_system.h"

namespace {

// Fills what it is asked to paint.
LRESULT pageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EndPaint(window, &paint);
  return 0;
}

void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// A headless device with a main window and `pages` pages over its lower half, each with a bordered
// child, as help pages are; taken down again at the end.
class Stack {
 public:
  explicit Stack(int pages) {
    device::DeviceOptions options;
    options.isHeadless = true;
    device::installDevice(std::make_unique<device::DeviceRuntime>(options, device::createBackend(options, error_)));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = pageProc;
    windowClass.lpszClassName = u"BenchPage";
    RegisterClassW(&windowClass);
    main_ = CreateWindowExW(0, u"BenchPage", u"Main", WS_POPUP | WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr, nullptr,
                            nullptr);
    for (int i = 0; i < pages; ++i) open();
    pump();
  }
  ~Stack() {
    device::resetWindowSystem();
    device::removeDevice();
  }
  HWND main() const { return main_; }
  HWND open() {
    HWND page = CreateWindowExW(0, u"BenchPage", u"", WS_POPUP | WS_VISIBLE, 0, 159, 240, 133, main_, nullptr, nullptr,
                                nullptr);
    CreateWindowExW(0, u"BenchPage", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 4, 4, 232, 125, page, nullptr, nullptr,
                    nullptr);
    SetForegroundWindow(page);
    return page;
  }

 private:
  std::string error_;
  HWND main_ = nullptr;
};

// A drawing outside a paint and an invalidation, as a turn of a tile makes them.
void drawInAQuietMoment(benchmark::State& state) {
  Stack stack(static_cast<int>(state.range(0)));
  const RECT tile{24, 24, 48, 48};
  for (auto _ : state) {
    HDC dc = GetDC(stack.main());
    FillRect(dc, &tile, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(stack.main(), dc);
    InvalidateRect(stack.main(), &tile, FALSE);
    pump();
  }
}
BENCHMARK(drawInAQuietMoment)->Arg(0)->Arg(8);

// One more page opened, painted and closed over a stack of pages: the same cost at any height.
void pageOverAStack(benchmark::State& state) {
  Stack stack(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    HWND page = stack.open();
    pump();
    DestroyWindow(page);
    pump();
  }
}
BENCHMARK(pageOverAStack)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
