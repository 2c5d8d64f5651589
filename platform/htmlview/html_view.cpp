// The HTML view control ("DISPLAYCLASS"): takes a page through DTM_ADDTEXTW and DTM_ENDOFSOURCE,
// shows it scrollable by the d-pad and the stylus, and tells its parent about taps on links and about
// the images the page names.
#include "device_htmlview.h"
#include "device_shell.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/htmlview/html_view.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// A notch of the mouse wheel scrolls this many lines, as desktop pages do.
constexpr int kLinesPerWheelNotch = 3;

// The stylus must travel this far before a press becomes a drag (and no longer a tap on a link).
constexpr int kDragThreshold = 4;

// The view's user-data slot stays free for whoever hosts it, so the state lives in the window's
// control slot.
HtmlViewState* stateOf(HWND view) { return controlStateOf<HtmlViewState>(view); }

void setState(HWND view, std::unique_ptr<HtmlViewState> state) {
  if (Window* window = findWindow(view)) window->control = std::move(state);
}

POINT pointFrom(LPARAM lParam) {
  const auto value = static_cast<uintptr_t>(lParam);
  return POINT{static_cast<int16_t>(LOWORD(value)), static_cast<int16_t>(HIWORD(value))};
}

LRESULT notifyParent(HWND view, UINT code, const std::u16string& target, DWORD cookie) {
  NM_HTMLVIEW record{};
  record.hdr.hwndFrom = view;
  record.hdr.idFrom = static_cast<UINT_PTR>(GetWindowLongW(view, GWL_ID));
  record.hdr.code = code;
  record.szTarget = target.c_str();
  record.szData = nullptr;
  record.dwCookie = cookie;
  HWND parent = GetParent(view);
  if (!parent) return 0;
  return SendMessageW(parent, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

void addText(HtmlViewState& state, LPCWSTR text) {
  if (!text) return;
  state.source += text;
  state.isComplete = false;
}

void endOfSource(HWND view, HtmlViewState& state) {
  state.isComplete = true;
  state.document = parseHtml(state.source);
  state.scrollY = 0;
  state.relayout();
  InvalidateRect(view, nullptr, FALSE);
  // A host that holds the focus itself (it was activated before it could hand the focus on) gives
  // it to its view, so the d-pad scrolls the page.
  HWND parent = GetParent(view);
  if (parent && GetFocus() == parent) SetFocus(view);
  // The view has no pictures of its own: the parent hears of each image and the view shows a box.
  const std::vector<std::u16string> images = state.document.images;
  for (size_t i = 0; i < images.size(); ++i) notifyParent(view, NM_INLINE_IMAGE, images[i], static_cast<DWORD>(i));
}

void scrollBy(HWND view, HtmlViewState& state, int dy) {
  if (state.scrollTo(state.scrollY + dy)) InvalidateRect(view, nullptr, FALSE);
}

// The link under a client point, or -1.
int linkUnder(const HtmlViewState& state, POINT point) {
  return linkAt(state.layout, point.x - kHtmlViewMargin, point.y - kHtmlViewMargin + state.scrollY);
}

void stylusDown(HWND view, HtmlViewState& state, POINT point) {
  SetFocus(view);
  SetCapture(view);
  state.isPressed = true;
  state.hasDragged = false;
  state.pressPoint = point;
  state.pressScrollY = state.scrollY;
  state.pressedLink = linkUnder(state, point);
}

void stylusMove(HWND view, HtmlViewState& state, POINT point) {
  if (!state.isPressed) return;
  const int dy = point.y - state.pressPoint.y;
  if (std::abs(dy) >= kDragThreshold || std::abs(point.x - state.pressPoint.x) >= kDragThreshold)
    state.hasDragged = true;
  if (state.hasDragged && state.scrollTo(state.pressScrollY - dy)) InvalidateRect(view, nullptr, FALSE);
}

// What the view hands to the shell: a web or mail address written exactly so ("http://" or
// "mailto://" in lower case, with more behind it), or a name without a scheme, such as a page of the
// program's folder. Any other address (an empty "http://", "HTTP://...") the view keeps to itself and
// does not open.
bool isOpenedOutside(std::u16string_view target) {
  for (std::u16string_view scheme : {std::u16string_view(u"http://"), std::u16string_view(u"mailto://")})
    if (target.size() > scheme.size() && target.starts_with(scheme)) return true;
  return target.find(u':') == std::u16string_view::npos;
}

void stylusUp(HWND view, HtmlViewState& state, POINT point) {
  if (!state.isPressed) return;
  state.isPressed = false;
  if (GetCapture() == view) ReleaseCapture();
  const int link = state.pressedLink;
  if (state.hasDragged || link < 0 || linkUnder(state, point) != link) return;
  const std::u16string target = state.document.links[static_cast<size_t>(link)];
  if (notifyParent(view, NM_HOTSPOT, target, 0) != 0 || !isOpenedOutside(target)) return;
  // The parent left the link to the view, which shows one page only: the device's shell opens it
  // outside, if it is an address or a page the device may show.
  SHELLEXECUTEINFO request{};
  request.cbSize = sizeof(request);
  request.lpFile = target.c_str();
  request.nShow = SW_SHOW;
  ShellExecuteEx(&request);
}

LRESULT keyDown(HWND view, HtmlViewState& state, WPARAM key, LPARAM lParam) {
  const int line = state.layout.lineHeight;
  if (key == VK_UP) scrollBy(view, state, -line);
  else if (key == VK_DOWN) scrollBy(view, state, line);
  else return DefWindowProcW(view, WM_KEYDOWN, key, lParam);
  return 0;
}

// A wheel turn away from the user (positive) shows what is above; part notches add up to lines.
void wheelTurn(HWND view, HtmlViewState& state, WPARAM wParam) {
  const int turn = static_cast<int16_t>(HIWORD(wParam));
  scrollBy(view, state, -turn * kLinesPerWheelNotch * state.layout.lineHeight / WHEEL_DELTA);
}

void resize(HWND view, HtmlViewState& state) {
  RECT client{};
  GetClientRect(view, &client);
  state.clientWidth = client.right - client.left;
  state.clientHeight = client.bottom - client.top;
  if (state.isComplete) state.relayout();
  InvalidateRect(view, nullptr, FALSE);
}

LRESULT htmlViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    setState(view, std::make_unique<HtmlViewState>());
    if (HtmlViewState* made = stateOf(view)) resize(view, *made);
    return 0;
  }
  HtmlViewState* state = stateOf(view);
  if (message == WM_DESTROY) {
    setState(view, nullptr);
    return 0;
  }
  if (!state) return DefWindowProcW(view, message, wParam, lParam);
  switch (message) {
    case DTM_ADDTEXTW:
      addText(*state, reinterpret_cast<LPCWSTR>(lParam));
      return TRUE;
    case DTM_ENDOFSOURCE:
      endOfSource(view, *state);
      return TRUE;
    case WM_SIZE:
      resize(view, *state);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint fills the whole view
    case WM_PAINT:
      paintHtmlView(view, *state);
      return 0;
    case WM_KEYDOWN:
      return keyDown(view, *state, wParam, lParam);
    case WM_MOUSEWHEEL:
      wheelTurn(view, *state, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      stylusDown(view, *state, pointFrom(lParam));
      return 0;
    case WM_MOUSEMOVE:
      stylusMove(view, *state, pointFrom(lParam));
      return 0;
    case WM_LBUTTONUP:
      stylusUp(view, *state, pointFrom(lParam));
      return 0;
    default:
      return DefWindowProcW(view, message, wParam, lParam);
  }
}

}  // namespace

void HtmlViewState::relayout() {
  const int textWidth = clientWidth - 2 * kHtmlViewMargin;
  layout = layoutHtml(document, textWidth);
  hasScrollBar = layout.height + 2 * kHtmlViewMargin > clientHeight;
  if (hasScrollBar) layout = layoutHtml(document, textWidth - kHtmlScrollBarWidth);
  scrollTo(scrollY);
}

int HtmlViewState::maxScroll() const { return std::max(0, layout.height + 2 * kHtmlViewMargin - clientHeight); }

bool HtmlViewState::scrollTo(int y) {
  const int clamped = std::clamp(y, 0, maxScroll());
  if (clamped == scrollY) return false;
  scrollY = clamped;
  return true;
}

}  // namespace device

BOOL InitHTMLControl(HINSTANCE /*instance*/) {
  // Registering again is harmless: the registry answers with the class it already has.
  return device::registerLayerClass(DISPLAYCLASS, device::htmlViewProc, nullptr) != 0 ? TRUE : FALSE;
}
