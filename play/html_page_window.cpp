// A help page's window: its view on the orange frame, and the tutorial pages' placement.
#include "play/html_page_window.h"
#include "play/resource_ids.h"

#include "files/wide_text.h"
#include "play/page_resource.h"
#include "play/program_module.h"

namespace {

constexpr COLORREF pageFrameColor = RGB(224, 128, 64);
constexpr int viewInset = 4;

SIZE screenSize() { return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace

HtmlPageWindow::HtmlPageWindow(HWND owner, int pageId) {
  hwnd = CreateWindowExW(0, windowClassName, nullptr, WS_POPUP | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instanceHandle, nullptr);
  prevWndProc = nullptr;
  view = CreateWindowExW(0, DISPLAYCLASS, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr, instanceHandle, nullptr);
  brush = CreateSolidBrush(pageFrameColor);
  attach();
  createMenuBar(pageMenuBarId, resourceModule);
  if (pageId == 0) return;

  WideText text = loadPageText(pageId);
  showText(text.chars);
  text.release();
  // A tutorial page covers the lower half of the screen and ends a menu bar's height above its
  // bottom edge, so the upper rows of the board stay in view.
  const SIZE screen = screenSize();
  const int menuHeight = GetSystemMetrics(SM_CYMENU);
  MoveWindow(hwnd, 0, 3 * (screen.cy / 6), 6 * (screen.cx / 6), 3 * (screen.cy / 6) - menuHeight, TRUE);
}

LRESULT HtmlPageWindow::handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
  }
  return DialogWindow::handleMessage(record, message, wParam, lParam);
}

void HtmlPageWindow::layout(const RECT& rect) {
  RECT inset = rect;
  InflateRect(&inset, -viewInset, -viewInset);
  DialogWindow::layout(inset);
}

void HtmlPageWindow::showText(const char16_t* text) {
  SendMessageW(view, DTM_ADDTEXTW, 0, reinterpret_cast<LPARAM>(text));
  SendMessageW(view, DTM_ENDOFSOURCE, 0, 0);
}
