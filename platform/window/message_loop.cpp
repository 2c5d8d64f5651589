// The message loop's calls. The next message is, in this order: a posted message (input arrives as
// posted messages), the quit request, a due timer, a paint; only when there is none does the loop
// wait at the device, for input or until the next timer is due.
#include "platform/window/focus_and_capture.h"
#include "platform/window/input_routing.h"
#include "platform/window/message_queue.h"
#include "platform/window/painting.h"
#include "platform/window/timers.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

bool nextReadyMessage(MSG& message, bool remove) {
  if (takePostedMessage(message, remove)) return true;
  if (takeQuitRequest(message, remove)) return true;
  uint64_t now = deviceNowMs();
  if (takeDueTimer(message, now, remove)) return true;
  drawPendingFrames();
  // A paint is never taken from the queue: it is there while the window's update region is not empty.
  if (HWND window = windowNeedingPaint()) {
    message = MSG{window, WM_PAINT, 0, 0, static_cast<DWORD>(now), POINT{0, 0}};
    return true;
  }
  return false;
}

// Waits at the device for input (routing it) or for the next timer; a script command is carried out
// within the wait. While the device is being switched off, the next window is asked to close instead.
void waitForMore(int timeoutMs) {
  if (goOnSwitchingOff()) return;
  InputEvent event;
  if (waitForDeviceInput(event, timeoutMs)) routeInput(event);
}

// A character for the keys that type one: letters (small), digits, Enter, Escape and Tab.
WPARAM characterOfKey(WPARAM key) {
  if (key >= 'A' && key <= 'Z') return key + ('a' - 'A');
  if ((key >= '0' && key <= '9') || key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB) return key;
  return 0;
}

}  // namespace
}  // namespace device

using namespace device;

// The filter arguments are not used: the device's program asks for every message of its thread.
BOOL GetMessageW(MSG* message, HWND, UINT, UINT) {
  if (!message) return -1;
  while (!nextReadyMessage(*message, true)) waitForMore(msUntilNextTimer(deviceNowMs()));
  return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(MSG* message, HWND, UINT, UINT, UINT remove) {
  if (!message) return FALSE;
  bool isRemoving = (remove & PM_REMOVE) != 0;
  if (nextReadyMessage(*message, isRemoving)) return TRUE;
  waitForMore(0);
  return nextReadyMessage(*message, isRemoving) ? TRUE : FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
  if (!message) return 0;
  if (message->message == WM_TIMER && message->lParam) {
    auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
    procedure(message->hwnd, WM_TIMER, message->wParam, message->time);
    return 0;
  }
  return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL TranslateMessage(const MSG* message) {
  if (!message || message->message != WM_KEYDOWN) return FALSE;
  WPARAM character = characterOfKey(message->wParam);
  if (!character) return FALSE;
  postToQueueFront(MSG{message->hwnd, WM_CHAR, character, message->lParam, message->time, message->pt});
  return TRUE;
}

BOOL IsDialogMessageW(HWND dialog, MSG* message) {
  if (!message || !findWindow(dialog) || !isInside(message->hwnd, dialog)) return FALSE;
  bool isKey = message->message == WM_KEYDOWN || message->message == WM_KEYUP || message->message == WM_CHAR;
  if (!isKey || (message->wParam != VK_TAB && message->wParam != VK_ESCAPE)) return FALSE;
  // The dialog acts on the key going down; its release and its character are swallowed with it.
  if (message->message != WM_KEYDOWN) return TRUE;
  if (message->wParam == VK_TAB) {
    HWND focus = GetFocus();
    HWND next = GetNextDlgTabItem(dialog, isInside(focus, dialog) ? focus : nullptr, FALSE);
    if (next) SetFocus(next);
  } else {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  }
  return TRUE;
}

void PostQuitMessage(int exitCode) { requestQuit(exitCode); }
