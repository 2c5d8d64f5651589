// Windows, window classes, messages, painting, focus and timers of the device's window system.
#pragma once

#include "device_types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using HCURSOR = HICON;

// Messages.
inline constexpr UINT WM_NULL = 0x0000;
// Arrives while CreateWindowExW is still running, so the caller has no handle yet; an answer of -1
// makes the creation fail.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
// lParam packs the new client size, with the width in the low word and the height in the high
// word.
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
// Comes again as long as part of the window is invalid, so a handler must call BeginPaint or
// ValidateRect even when it draws nothing.
inline constexpr UINT WM_PAINT = 0x000F;
// A request only: DefWindowProcW answers it by destroying the window, so a handler that returns
// without calling it keeps the window open.
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
// A non-zero answer says that the background has been dealt with.
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
// lParam points to a DRAWITEMSTRUCT, whose hDC and rcItem say where the owner draws the item.
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_DELETEITEM = 0x002D;
inline constexpr UINT WM_VKEYTOITEM = 0x002E;
inline constexpr UINT WM_CHARTOITEM = 0x002F;
// The answer is -1, 0 or 1 as the first item of the COMPAREITEMSTRUCT sorts before, equal to or
// after the second.
inline constexpr UINT WM_COMPAREITEM = 0x0039;
// lParam points to a record that begins with an NMHDR; read its code before casting to a larger
// record such as NM_HTMLVIEW.
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
// LOWORD(wParam) is the command or control id, HIWORD(wParam) a control's notification code, and
// lParam the control's window, or 0 for a menu.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
// In this group wParam is the control's drawing context, and the answer is the brush for its
// background. The brush must outlive the message, since the receiver's caller paints with it.
inline constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
// lParam packs the client point as two signed 16-bit values, while LOWORD and HIWORD are unsigned:
// x = -5 during a capture reads as 65531 until it is cast to int16_t.
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
// A turn of the mouse wheel, sent to the window under the pointer: HIWORD(wParam) is the signed turn
// in WHEEL_DELTA units per notch (positive away from the user), lParam the pointer's screen point.
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
// One notch towards the user is -120, which HIWORD returns as 65416, so cast to int16_t before
// dividing.
inline constexpr int WHEEL_DELTA = 120;
// From here on a number has a meaning only for its window class: DTM_ADDTEXTW is WM_USER + 0x66
// and TB_GETBUTTONINFO is WM_USER + 0x3F.
inline constexpr UINT WM_USER = 0x0400;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000u;
inline constexpr DWORD WS_POPUP = 0x80000000u;
inline constexpr DWORD WS_CHILD = 0x40000000u;
inline constexpr DWORD WS_VISIBLE = 0x10000000u;
inline constexpr DWORD WS_DISABLED = 0x08000000u;
// Contains the WS_BORDER bit (0x00800000), so a test for a caption must compare both bits and not
// just look for a non-zero result.
inline constexpr DWORD WS_CAPTION = 0x00C00000u;
inline constexpr DWORD WS_BORDER = 0x00800000u;
inline constexpr DWORD WS_VSCROLL = 0x00200000u;
inline constexpr DWORD WS_TABSTOP = 0x00010000u;
// The smallest int, -2147483648, so it cannot be mistaken for a real coordinate.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// Window slots (pointer-sized).
inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_USERDATA = -21;

// ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// SetWindowPos.
inline constexpr UINT SWP_NOSIZE = 0x0001;
// The position arguments are ignored with this flag, as the size arguments are with SWP_NOSIZE.
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;

// PeekMessage.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Dialog command ids, also the answers of a message box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Virtual keys of the device.
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F2 = 0x71;

// A class background of (SYS_COLOR_FLAG | index) names a system colour.
inline constexpr uintptr_t SYS_COLOR_FLAG = 0x40000000u;
// As a class background, COLOR_WINDOW becomes 0x40000000 | 5 = 0x40000005, cast to a brush handle.
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;

// WM_ACTIVATE's wParam.
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;

// The button state in the wParam of stylus messages.
inline constexpr WPARAM MK_LBUTTON = 0x0001;

// WM_SIZE's wParam.
inline constexpr WPARAM SIZE_RESTORED = 0;

// SetWindowPos's insertAfter: the front of the z-order.
inline const HWND HWND_TOP = nullptr;

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

// BeginPaint fills this record, and the same record must go to EndPaint.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

// What WM_CREATE carries in lParam: the arguments of CreateWindowExW.
struct CREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  // The size and position stand in the reverse order of CreateWindowExW's arguments: height,
  // width, y, x.
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};

// The header of every WM_NOTIFY record.
struct NMHDR {
  // This header has to stay the first member of every notification record, so that one pointer
  // serves as both.
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// A class name may be given as an atom: MAKEINTATOM(atom).
inline LPCWSTR MAKEINTATOM(ATOM atom) { return reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(atom)); }

ATOM RegisterClassW(const WNDCLASSW* windowClass);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

// For a WS_CHILD window, menuOrId is the child's id cast to a menu handle, the number GetDlgItem
// later looks for.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parentOrOwner, HMENU menuOrId, HINSTANCE instance, LPVOID createParam);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);
int GetWindowTextW(HWND window, LPWSTR text, int capacity);
BOOL SetWindowTextW(HWND window, LPCWSTR text);
HWND FindWindowW(LPCWSTR className, LPCWSTR title);
BOOL SetForegroundWindow(HWND window);
HWND GetForegroundWindow();
HWND GetParent(HWND window);
HWND GetDlgItem(HWND dialog, int id);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND SetFocus(HWND window);
HWND GetFocus();
// While a window holds the capture, every stylus message goes to it (client coordinates may then lie
// outside its client area).
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

LONG_PTR GetWindowLongW(HWND window, int index);
// Returns the previous value. When GWL_WNDPROC is replaced, keep that value, because the new
// procedure passes the messages it does not handle to it through CallWindowProcW.
LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value);

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Returns 0 for WM_QUIT and can return -1 on an error, so a loop should go on only while the
// result is above 0.
BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last);
BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Returns before the message is handled, so memory that lParam points to must still exist later;
// SendMessageW returns only after the window procedure has answered.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DispatchMessageW(const MSG* message);
// Makes WM_CHAR out of key messages, so it belongs before DispatchMessageW in the loop.
BOOL TranslateMessage(const MSG* message);
// A non-zero result means the message has been handled here and must not be translated or
// dispatched again.
BOOL IsDialogMessageW(HWND dialog, MSG* message);
void PostQuitMessage(int exitCode);

// A null rect marks the whole client area; the drawing itself waits for WM_PAINT.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// Sends WM_PAINT at once, past the queue, if part of the window is invalid.
BOOL UpdateWindow(HWND window);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// Unlike BeginPaint this does not validate anything, and the context must go back through
// ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// With a null procedure the ticks arrive as WM_TIMER with the id in wParam. Setting an id that the
// window already uses replaces that timer.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

// System colours, by index (COLOR_BTNSHADOW is 16).
COLORREF GetSysColor(int index);
