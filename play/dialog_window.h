// A window object that hosts one child view, paints its own background and ends its modal run on the
// dialog commands OK, Yes, Cancel and No.
#pragma once

#include "play/window_object.h"

class DialogWindow : public WindowObject {
 public:
  // Slot 1: the dialog message table.
  LRESULT handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Slot 2: places `view` in the rectangle (client coordinates).
  virtual void layout(const RECT& rect);
  // Slot 3: whether OK or Yes may close the window.
  virtual int validate(const MSG& record);
  // Slot 4: ends the modal run with `result`.
  virtual LRESULT end(const MSG& record, LRESULT result);
  // Slots 5-7: the view's notifications.
  virtual LRESULT onInlineImage(const MSG& record, const NMHDR* header);
  virtual LRESULT onHotspot(const MSG& record, const NMHDR* header);
  virtual LRESULT onNotify(const MSG& record, const NMHDR* header);

  // Unbinds the object, destroys the window (with its view and menu bar) and deletes the brush.
  void destroy();

  HWND view = nullptr;
  HBRUSH brush = nullptr;
};
