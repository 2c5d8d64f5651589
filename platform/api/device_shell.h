// The device's shell: the soft-key menu bar, full-screen dialogs, message boxes and opening addresses.
#pragma once

#include "device_types.h"

// Message boxes: owned, captioned, modal (a loop of their own that dispatches every window's messages).
// Returns the answer: IDOK, or IDYES / IDNO. Return presses the first button, Escape the last. A quit
// message that arrives meanwhile ends the box (with the last button's answer) and is posted again.
inline constexpr UINT MB_OK = 0x00000000u;
inline constexpr UINT MB_YESNO = 0x00000004u;
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// The menu bar, made from an RCDATA menu-bar resource (or, with SHCMBF_HMENU, from a plain menu).
inline constexpr DWORD SHCMBF_HMENU = 0x0010;
struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
  COLORREF clrBk;
};
BOOL SHCreateMenuBar(SHMENUBARINFO* info);

// Requests the menu bar answers (sent to its window with SendMessageW). TB_GETBUTTONINFO returns the
// button's position, or -1 when no button has that command.
inline constexpr UINT TB_BUTTONSTRUCTSIZE = 0x041E;  // wParam: sizeof(TBBUTTON)
inline constexpr UINT TB_GETBUTTONINFO = 0x043F;     // wParam: command id; lParam: TBBUTTONINFO*
inline constexpr DWORD TBIF_LPARAM = 0x00000010u;

struct TBBUTTON {
  int iBitmap;
  int idCommand;
  BYTE fsState;
  BYTE fsStyle;
  BYTE bReserved[2];
  UINT_PTR dwData;
  LONG_PTR iString;
};

// For a drop-down button, lParam is the HMENU of its drop-down menu.
struct TBBUTTONINFO {
  UINT cbSize;
  DWORD dwMask;
  int idCommand;
  int iImage;
  BYTE fsState;
  BYTE fsStyle;
  WORD cx;
  UINT_PTR lParam;
  LPWSTR pszText;
  int cchText;
};

// Sizing a window to the full screen: the area between the title strip and the menu bar.
inline constexpr DWORD SHIDIM_FLAGS = 0x0001;
inline constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
BOOL SHInitDialog(SHINITDLGINFO* info);

// Opening an address (a web or mail link, or a file of the program's folder) with the desktop's
// opener, without waiting for it. TRUE when it was started (on the headless device: logged).
struct SHELLEXECUTEINFO {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCWSTR lpVerb;
  LPCWSTR lpFile;
  LPCWSTR lpParameters;
  LPCWSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  LPVOID lpIDList;
  LPCWSTR lpClass;
  HANDLE hkeyClass;
  DWORD dwHotKey;
  HANDLE hIcon;
  HANDLE hProcess;
};
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);
