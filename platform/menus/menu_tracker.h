// The open menu: a stack of menu levels (the drop-down and its cascading submenus) that takes the keys
// and the stylus while it is open and runs a message loop of its own until an item is chosen or the
// menu is closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device_menu.h"
#include "device_window.h"
#include "platform/menus/menu_level.h"

namespace device {

struct MenuOutcome {
  enum class End {
    Chosen,       // `command` was chosen
    Closed,       // closed without a choice (Escape, a tap outside, the owner went away, a quit)
    SwitchLeft,   // Left or Right on the top level: the neighbouring menu-bar button's menu is wanted
    SwitchRight,
  };
  End end = End::Closed;
  UINT command = 0;
};

// The items a script picks, by the text the menu shows, level after level. The last one is chosen
// (or, for a submenu, opened). `error` is set when an item is missing, greyed or not a submenu.
struct MenuScript {
  std::vector<std::u16string> path;
  std::string error;
};

class MenuTracker {
 public:
  // `owner` is the window that the menu's commands are for; the menu closes if it goes away.
  // `levelOwner` owns the menu's windows (the menu bar), so they stack above it.
  MenuTracker(HWND owner, HWND levelOwner) : owner_(owner), levelOwner_(levelOwner) {}
  MenuTracker(const MenuTracker&) = delete;
  MenuTracker& operator=(const MenuTracker&) = delete;

  // Opens `menu` at the anchor, lets the script (if any) pick its items, then takes input until the
  // menu closes. The caller posts the chosen command. A quit message that arrives meanwhile closes
  // the menu and is posted again for the loop outside.
  // `title` names the menu in the event log (the menu-bar button's text).
  MenuOutcome run(HMENU menu, const std::u16string& title, const RECT& anchor, MenuLevel::Placement placement,
                  MenuScript* script);
  // Closes every level: run returns with End::Closed (used when the menu bar's button is pressed again).
  void close();

  // The menu windows' procedure hands their messages here.
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void openLevel(HMENU menu, const RECT& anchor, MenuLevel::Placement placement, const std::u16string& title);
  void closeLevelsAbove(size_t count);
  MenuLevel& top() { return *levels_.back(); }
  void onKey(UINT key);
  void onStylus(UINT message, POINT screenPoint);
  void onStylusOverItem(size_t level, int item, bool isRelease);
  void activate(size_t level, int item);
  void openSubmenuOf(size_t level, int item, bool selectFirst);
  void finish(MenuOutcome::End end, UINT command = 0);
  bool followScript(MenuScript& script);
  void logOpened(HMENU menu, const std::u16string& title) const;

  HWND owner_;
  HWND levelOwner_;
  std::vector<std::unique_ptr<MenuLevel>> levels_;
  bool isDone_ = false;
  bool isStylusDown_ = false;
  MenuOutcome outcome_;
};

}  // namespace device
