// The window-object framework's root: a window served by an object, through one shared window procedure.
#pragma once

#include "platform.h"

class WindowObject {
 public:
  virtual ~WindowObject() = default;

  // Slot 0: default processing. A message for this object's own window goes to the procedure that
  // attach() replaced; a message reflected from a parent goes back to the parent's object.
  virtual LRESULT defaultProc(const MSG& record);
  // Slot 1: the object's message table.
  virtual LRESULT handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) = 0;

  // Binds `hwnd` to this object and installs windowProc; refused when the window already has an object.
  void attach();
  // Shows the window and runs a message loop until a quit message; returns its exit code.
  int runModal();
  // The shell's menu bar for this window from a menu-bar resource (or, failing that, a plain menu).
  HWND createMenuBar(UINT menuBarId, HINSTANCE module);

  // The one window procedure of every program window.
  static LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd = nullptr;
  WNDPROC prevWndProc = nullptr;
};
