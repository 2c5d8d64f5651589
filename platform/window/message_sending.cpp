// Sending and posting messages to a window: the bottom of the window system's message traffic, so that
// focus, life cycle, painting and placement can send without depending on the message loop above them.
#include "platform/window/message_queue.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_tree.h"

using namespace device;

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !findWindow(window)) return FALSE;
  postToQueue(MSG{window, message, wParam, lParam, static_cast<DWORD>(deviceNowMs()), POINT{0, 0}});
  return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* record = findWindow(window);
  if (!record || !record->procedure) return 0;
  return record->procedure(window, message, wParam, lParam);
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure ? procedure(window, message, wParam, lParam) : 0;
}
