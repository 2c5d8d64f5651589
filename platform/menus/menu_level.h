// One open level of a menu on the screen: its window, the geometry of its items, which item is
// selected and which part of a long menu is scrolled into view. The menu tracker stacks levels for
// cascading submenus.
#pragma once

#include <string>
#include <vector>

#include "device_menu.h"
#include "device_window.h"
#include "platform/menus/menu_painter.h"

namespace device {

inline constexpr int kMenuItemHeight = 20;
inline constexpr int kMenuSeparatorHeight = 7;
inline constexpr int kMenuScrollBandHeight = 14;
// The window class of open menu levels; the menu tracker registers it with its procedure.
inline constexpr char16_t kMenuClassName[] = u"DeviceMenu";

// What a point of a level's client area falls on.
struct MenuHit {
  enum class Kind { Outside, Nothing, Item, ScrollUp, ScrollDown };
  Kind kind = Kind::Outside;
  int item = -1;
};

class MenuLevel {
 public:
  // Lays out `menu` and creates its window, not yet shown. `anchor` is the screen rectangle the level
  // opens from: a menu-bar button (the level opens above it) or a parent item (it opens beside it).
  enum class Placement { AboveLeft, AboveRight, Beside };
  MenuLevel(HMENU menu, HWND owner, const RECT& anchor, Placement placement, LPARAM procedureData);
  ~MenuLevel();
  MenuLevel(const MenuLevel&) = delete;
  MenuLevel& operator=(const MenuLevel&) = delete;

  HMENU menu() const { return menu_; }
  HWND window() const { return window_; }
  RECT screenRect() const { return rect_; }
  int selected() const { return selected_; }
  bool isScrolling() const { return isScrolling_; }
  int firstVisible() const { return first_; }

  // Selects an item (-1: none) and scrolls it into view.
  void select(int item);
  // Moves the selection to the next (+1) or previous (-1) item that is not a separator, wrapping.
  void moveSelection(int direction);
  // Scrolls by whole items; false when it could not move.
  bool scrollBy(int items);
  // The number of items a page scroll moves: one less than fit in the item area, at least one.
  int pageSize() const;
  // The screen rectangle of a visible item (an empty rectangle when it is scrolled out of view).
  RECT itemScreenRect(int item) const;

  MenuHit hitTest(POINT screenPoint) const;
  void paint(const PAINTSTRUCT& paint);

 private:
  int itemCount() const;
  int itemHeight(int item) const;
  RECT itemArea() const;  // client coordinates
  int lastFirstVisible() const;
  bool isFullyVisible(int item) const;
  void paintItem(LayerCanvas& canvas, int item, int top);
  void invalidate();

  HMENU menu_;
  HWND window_ = nullptr;
  RECT rect_{};
  int selected_ = -1;
  int first_ = 0;
  bool isScrolling_ = false;
};

}  // namespace device
