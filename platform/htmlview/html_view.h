// The state of one HTML view control, and its painting: what the window procedure (html_view.cpp)
// keeps for each "DISPLAYCLASS" window.
#pragma once

#include <string>

#include "device_window.h"
#include "platform/htmlview/html_document.h"
#include "platform/htmlview/html_layout.h"
#include "platform/window/window_tree.h"

namespace device {

// White space between the view's edges and its text.
inline constexpr int kHtmlViewMargin = 4;
// The scroll bar at the right edge, shown only when the text does not fit.
inline constexpr int kHtmlScrollBarWidth = 3;

struct HtmlViewState : ControlState {
  std::u16string source;  // the view's own copy of every text it was given
  bool isComplete = false;
  HtmlDocument document;
  HtmlLayout layout;
  int clientWidth = 0;
  int clientHeight = 0;
  int scrollY = 0;
  bool hasScrollBar = false;
  // The stylus since it went down on the view.
  bool isPressed = false;
  bool hasDragged = false;
  POINT pressPoint{0, 0};
  int pressScrollY = 0;
  int pressedLink = -1;

  // Lays the document out for the present client size, with room for the scroll bar when needed.
  void relayout();
  // Moves the text to a scroll position, kept within the text; true when it moved.
  bool scrollTo(int y);
  int maxScroll() const;
};

void paintHtmlView(HWND view, const HtmlViewState& state);

}  // namespace device
