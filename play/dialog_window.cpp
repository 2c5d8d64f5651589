// A window object hosting one view control: its dialog message table, the end of its modal run, the
// view's link notifications and its teardown.
#include "play/dialog_window.h"

#include <string_view>

namespace {

// Web and mail links are opened by the shell; the prefixes are compared exactly, case included.
bool isShellLink(std::u16string_view target) {
  constexpr std::u16string_view web = u"http://";
  constexpr std::u16string_view mail = u"mailto://";
  return (target.size() > web.size() && target.starts_with(web)) ||
         (target.size() > mail.size() && target.starts_with(mail));
}

}  // namespace

LRESULT DialogWindow::handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // The low word is the client width and the high word the height: 0x010C00F0 gives a
      // rectangle of 240 by 268.
      layout(RECT{0, 0, LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam))});
      break;
    case WM_SETFOCUS:
      // With no starting control the search yields the first tab stop, so focus moves from the
      // window to a control.
      SetFocus(GetNextDlgTabItem(hwnd, nullptr, FALSE));
      break;
    case WM_NOTIFY:
      return onNotify(record, reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDYES:
          // A zero from validate keeps the dialog open.
          if (validate(record) != 0) end(record, 1);
          break;
        case IDCANCEL:
        case IDNO:
          end(record, 0);
          break;
      }
      break;
    case WM_CTLCOLORDLG:
      return reinterpret_cast<LRESULT>(brush);
  }
  return defaultProc(record);
}

void DialogWindow::layout(const RECT& rect) {
  SetWindowPos(view, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER);
}

int DialogWindow::validate(const MSG&) { return 1; }

// Destroys nothing: the posted WM_QUIT carries the result (1 accepted, 0 cancelled) to the message
// loop, and the window stands until destroy().
LRESULT DialogWindow::end(const MSG& record, LRESULT result) {
  PostQuitMessage(static_cast<int>(result));
  return defaultProc(record);
}

LRESULT DialogWindow::onInlineImage(const MSG& record, const NMHDR*) { return defaultProc(record); }

LRESULT DialogWindow::onHotspot(const MSG& record, const NMHDR* header) {
  LPCWSTR target = reinterpret_cast<const NM_HTMLVIEW*>(header)->szTarget;
  // The null test must come first, as a string view cannot be built from a null pointer.
  if (!target || !isShellLink(target)) return defaultProc(record);
  SHELLEXECUTEINFO request{};
  request.cbSize = sizeof(request);
  request.lpFile = target;
  request.nShow = SW_SHOW;
  return ShellExecuteEx(&request);
}

LRESULT DialogWindow::onNotify(const MSG& record, const NMHDR* header) {
  switch (header->code) {
    case NM_HOTSPOT:
      return onHotspot(record, header);
    case NM_INLINE_IMAGE:
      return onInlineImage(record, header);
    default:
      return defaultProc(record);
  }
}

// The earlier procedure goes back before DestroyWindow, so WM_DESTROY no longer reaches this
// object; the brush is deleted last because the window's background uses it.
void DialogWindow::destroy() {
  SetWindowLongW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(prevWndProc));
  prevWndProc = nullptr;
  SetWindowLongW(hwnd, GWL_USERDATA, 0);
  DestroyWindow(hwnd);
  DeleteObject(brush);
}
