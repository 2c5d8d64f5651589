// The window-object framework's root: binding a window to its object, routing every message to the
// right object's message table, default processing, modal loops and the menu bar.
#include "play/window_object.h"

namespace {

WindowObject* objectOf(HWND window) {
  return window ? reinterpret_cast<WindowObject*>(GetWindowLongW(window, GWL_USERDATA)) : nullptr;
}

// The window that a message concerns: a child control for the messages that controls send their
// parent, else null (the message concerns the window that received it).
HWND concernedWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    case WM_MEASUREITEM:
      return GetDlgItem(window, static_cast<int>(wParam));
    case WM_DELETEITEM:
      return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_COMPAREITEM:
      return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_CONTEXTMENU:
      return reinterpret_cast<HWND>(wParam);
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lParam);
    default:
      return nullptr;
  }
}

}  // namespace

LRESULT WindowObject::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A command notification from a control becomes a notification with a header built here; it lives
  // on this stack for the one call.
  NMHDR commandHeader{};
  if (message == WM_COMMAND && HIWORD(wParam) != 0 && lParam != 0) {
    commandHeader = NMHDR{reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam)};
    message = WM_NOTIFY;
    wParam = LOWORD(wParam);
    lParam = reinterpret_cast<LPARAM>(&commandHeader);
  }
  WindowObject* target = objectOf(concernedWindow(window, message, wParam, lParam));
  if (!target) target = objectOf(window);
  if (!target) return DefWindowProcW(window, message, wParam, lParam);
  const MSG record{window, message, wParam, lParam, 0, POINT{0, 0}};
  return target->handleMessage(record, message, wParam, lParam);
}

LRESULT WindowObject::defaultProc(const MSG& record) {
  if (!prevWndProc) return 0;
  if (record.hwnd == hwnd)
    return CallWindowProcW(prevWndProc, record.hwnd, record.message, record.wParam, record.lParam);
  // A message reflected to this object from its parent goes back to the parent's object.
  WindowObject* parent = objectOf(record.hwnd);
  if (!parent) return 0;
  return parent->handleMessage(record, record.message, record.wParam, record.lParam);
}

void WindowObject::attach() {
  LONG_PTR earlier = SetWindowLongW(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (earlier != 0) {
    // The window already belongs to another object: it keeps that object and its procedure.
    SetWindowLongW(hwnd, GWL_USERDATA, earlier);
    return;
  }
  prevWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowObject::windowProc)));
}

int WindowObject::runModal() {
  ShowWindow(hwnd, SW_SHOW);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0)) {
    if (IsDialogMessageW(hwnd, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

HWND WindowObject::createMenuBar(UINT menuBarId, HINSTANCE module) {
  SHMENUBARINFO request{};
  request.cbSize = sizeof(request);
  request.hwndParent = hwnd;
  request.nToolBarId = menuBarId;
  request.hInstRes = module;
  if (!SHCreateMenuBar(&request)) {
    // The id may name a plain menu resource instead of a menu bar.
    request.dwFlags = SHCMBF_HMENU;
    if (!SHCreateMenuBar(&request)) return nullptr;
  }
  return request.hwndMB;
}
