// A help page: a top-level window with the device's HTML view on an orange frame, run modally until
// the player presses "Close".
#pragma once

#include "play/dialog_window.h"

class HtmlPageWindow : public DialogWindow {
 public:
  // Creates and attaches the page window with its view and menu bar. With a page id other than 0 it
  // also loads that page into the view and places the window as a tutorial page over the lower half
  // of the screen; with 0 the caller fills and places it.
  HtmlPageWindow(HWND owner, int pageId);

  LRESULT handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) override;
  // The view sits 4 pixels inside the client area, on the orange background.
  void layout(const RECT& rect) override;

  // Hands a text to the view.
  void showText(const char16_t* text);
};
