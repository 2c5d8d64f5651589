// The message box: a captioned box centred on the screen with OK or Yes and No, answered by a tap or
// a key, running a message loop of its own that keeps every other window painting and ticking.
#include "device_shell.h"

#include "device_metrics.h"
#include "platform/menus/menu_painter.h"
#include "platform/message_box/message_box_layout.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_hooks.h"

namespace device {
namespace {

constexpr char16_t kMessageBoxClassName[] = u"DeviceMessageBox";

struct MessageBoxRun {
  std::u16string caption;
  MessageBoxLayout layout;
  int pressed = -1;  // the button under the stylus since it went down
  int answer = 0;    // 0 while the box is open
};

MessageBoxRun* runOf(HWND box) { return reinterpret_cast<MessageBoxRun*>(GetWindowLongW(box, GWL_USERDATA)); }

int buttonAt(const MessageBoxLayout& layout, LPARAM lParam) {
  int x = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam)));
  int y = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lParam)));
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    const RECT& rect = layout.buttons[i].rect;
    if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return static_cast<int>(i);
  }
  return -1;
}

void paintBox(HWND box, const MessageBoxRun& run) {
  namespace colors = shell_colors;
  const MessageBoxLayout& layout = run.layout;
  PAINTSTRUCT paint;
  BeginPaint(box, &paint);
  LayerCanvas canvas(box, paint);
  RECT client{0, 0, layout.screenRect.right - layout.screenRect.left, layout.screenRect.bottom - layout.screenRect.top};
  canvas.fill(client, colors::kBox);
  canvas.fill(layout.captionRect, colors::kBar);
  canvas.frame(client, colors::kMenuFrame);
  // The caption lives in the caption band, on the same blue as the device's title strip.
  canvas.text(run.caption, kMessageBoxPadding, (kMessageBoxCaptionHeight - textLineHeight()) / 2, colors::kBarText,
              TextWeight::Bold);
  for (size_t i = 0; i < layout.lines.size(); ++i)
    canvas.text(layout.lines[i], layout.textOrigin.x, layout.textOrigin.y + static_cast<int>(i) * layout.lineAdvance,
                colors::kText);
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    const MessageBoxButton& button = layout.buttons[i];
    bool isPressed = static_cast<int>(i) == run.pressed;
    canvas.fill(button.rect, isPressed ? colors::kHighlight : colors::kButton);
    canvas.frame(button.rect, colors::kButtonFrame);
    // The first button is the one Return presses: a second outline marks it.
    if (i == 0) {
      RECT inner{button.rect.left + 1, button.rect.top + 1, button.rect.right - 1, button.rect.bottom - 1};
      canvas.frame(inner, colors::kButtonFrame);
    }
    int x = (button.rect.left + button.rect.right - textWidth(button.text)) / 2;
    int y = (button.rect.top + button.rect.bottom - textLineHeight()) / 2;
    canvas.text(button.text, x, y, isPressed ? colors::kHighlightText : colors::kText);
  }
  EndPaint(box, &paint);
}

LRESULT messageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageBoxRun* run = runOf(box);
  if (!run) return DefWindowProcW(box, message, wParam, lParam);
  const MessageBoxLayout& layout = run->layout;
  switch (message) {
    case WM_PAINT:
      paintBox(box, *run);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) run->answer = layout.buttons.front().id;
      if (wParam == VK_ESCAPE) run->answer = layout.buttons.back().id;
      return 0;
    case WM_LBUTTONDOWN:
      // The box holds the stylus: a tap outside it (buttonAt finds nothing) goes nowhere.
      run->pressed = buttonAt(layout, lParam);
      InvalidateRect(box, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP: {
      int released = buttonAt(layout, lParam);
      if (released >= 0 && released == run->pressed) run->answer = layout.buttons[static_cast<size_t>(released)].id;
      run->pressed = -1;
      InvalidateRect(box, nullptr, FALSE);
      return 0;
    }
    default:
      return DefWindowProcW(box, message, wParam, lParam);
  }
}

std::vector<std::pair<int, std::u16string>> buttonsFor(UINT type) {
  if ((type & 0xF) == MB_YESNO) return {{IDYES, u"Yes"}, {IDNO, u"No"}};
  return {{IDOK, u"OK"}};
}

void logShown(const std::u16string& caption, const std::u16string& text, const MessageBoxLayout& layout) {
  std::vector<JsonObject> buttons;
  for (const MessageBoxButton& button : layout.buttons)
    buttons.push_back(JsonObject().add("id", button.id).add("text", std::u16string_view(button.text)));
  writeLog(logRecord("message box shown")
                       .add("caption", std::u16string_view(caption))
                       .add("text", std::u16string_view(text))
                       .add("buttons", buttons));
}

void logAnswered(const std::u16string& caption, const MessageBoxLayout& layout, int answer) {
  std::u16string button;
  for (const MessageBoxButton& candidate : layout.buttons)
    if (candidate.id == answer) button = candidate.text;
  writeLog(logRecord("message box answered")
                       .add("caption", std::u16string_view(caption))
                       .add("answer", answer)
                       .add("button", std::u16string_view(button)));
}

HWND createBox(HWND owner, const std::u16string& caption, MessageBoxRun& run) {
  registerLayerClass(kMessageBoxClassName, messageBoxProc, nullptr);
  const RECT& rect = run.layout.screenRect;
  HWND box = CreateWindowExW(0, kMessageBoxClassName, caption.c_str(), WS_POPUP, rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, IsWindow(owner) ? owner : nullptr, nullptr,
                             nullptr, nullptr);
  if (!box) return nullptr;
  SetWindowLongW(box, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&run));
  // The box floats above the program's windows without taking the foreground from its owner, whose
  // title and menu bar stay on the screen.
  markAsOverlay(box);
  ShowWindow(box, SW_SHOW);
  return box;
}

}  // namespace
}  // namespace device

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  using namespace device;
  std::u16string body = text ? text : u"";
  std::u16string title = caption ? caption : u"Error";
  MessageBoxRun run;
  run.caption = title;
  run.layout = layoutMessageBox(title, body, buttonsFor(type), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  HWND box = createBox(owner, title, run);
  if (!box) return 0;
  HWND previousFocus = GetFocus();
  SetFocus(box);
  SetCapture(box);
  logShown(title, body, run.layout);
  bool hasQuit = false;
  WPARAM exitCode = 0;
  while (run.answer == 0) {
    MSG message;
    if (!IsWindow(box)) {
      // Destroyed from outside, with its owner: the box counts as dismissed.
      run.answer = run.layout.buttons.back().id;
    } else if (!GetMessageW(&message, nullptr, 0, 0)) {
      hasQuit = true;
      exitCode = message.wParam;
      run.answer = run.layout.buttons.back().id;
    } else {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (GetCapture() == box) ReleaseCapture();
  if (IsWindow(box)) {
    SetWindowLongW(box, GWL_USERDATA, 0);
    DestroyWindow(box);
  }
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  logAnswered(title, run.layout, run.answer);
  // The quit message belongs to the loop outside the box: it is posted again for that loop.
  if (hasQuit) PostQuitMessage(static_cast<int>(exitCode));
  return run.answer;
}
