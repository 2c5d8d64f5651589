// The open menu: its levels, keys and stylus, the script's picks, the event log and its own loop.
#include "platform/menus/menu_tracker.h"

#include "platform/services/utf8.h"
#include "platform/menus/menu_table.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_device_link.h"

namespace device {
namespace {

// Runs an open menu as a modal loop. The tracker opens the first level, takes capture and focus,
// and dispatches messages until an outcome is recorded; this procedure finds the tracker in the
// window's user data and hands it the messages, which become key or stylus actions. Open levels
// form a stack, the root first and each later one a submenu of the level before it. Scripted picks
// go through the same activation as the Return key. A window without a tracker is still being
// created or already closing.
LRESULT menuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* tracker = reinterpret_cast<MenuTracker*>(GetWindowLongW(window, GWL_USERDATA));
  if (tracker) return tracker->handleMessage(window, message, wParam, lParam);
  if (message == WM_PAINT) {
    // A level that is closing has nothing left to draw.
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Stylus positions arrive in the client coordinates of the window that has the capture, as signed
// 16-bit values (they may lie left of or above it).
POINT screenPointOf(HWND window, LPARAM lParam) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The sign matters: a low word of 0xFFF6 means -10, so with the window at 100 the point is at
  // 90, where an unsigned reading would give 65626. The window's corner serves as the client
  // origin because levels are created as plain popups without a border.
  return POINT{rect.left + static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam))),
               rect.top + static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lParam)))};
}

const MenuItem* itemAt(HMENU menu, int item) {
  Menu* found = findMenu(menu);
  if (!found || item < 0 || item >= static_cast<int>(found->items.size())) return nullptr;
  return &found->items[static_cast<size_t>(item)];
}

}  // namespace

MenuOutcome MenuTracker::run(HMENU menu, const std::u16string& title, const RECT& anchor,
                             MenuLevel::Placement placement, MenuScript* script) {
  registerLayerClass(kMenuClassName, menuWindowProc, nullptr);
  HWND previousFocus = GetFocus();
  openLevel(menu, anchor, placement, title);
  HWND stylusWindow = levels_.front()->window();
  // The root level keeps capture and focus while submenus are open. Stylus points are therefore
  // turned into screen coordinates and tested against all levels, and keys act on the deepest one.
  SetCapture(stylusWindow);
  SetFocus(stylusWindow);
  // A script that ends on a command has already recorded its outcome, so the loop below is
  // skipped; one that ends on a submenu leaves the menu open for further input.
  if (script && !followScript(*script)) finish(MenuOutcome::End::Closed);
  bool hasQuit = false;
  WPARAM exitCode = 0;
  while (!isDone_) {
    MSG message;
    // Checked before each wait, since without its owner the menu has nobody to report to.
    if (!IsWindow(owner_)) {
      finish(MenuOutcome::End::Closed);
    } else if (!GetMessageW(&message, nullptr, 0, 0)) {
      // This inner loop has taken the quit message out of the queue, so it is posted again at the
      // end, with the same exit code, for the loop outside.
      hasQuit = true;
      exitCode = message.wParam;
      finish(MenuOutcome::End::Closed);
    } else {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (GetCapture() == stylusWindow) ReleaseCapture();
  closeLevelsAbove(0);
  // Focus goes back only after the levels are gone, and only if the earlier window still exists.
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  if (hasQuit) PostQuitMessage(static_cast<int>(exitCode));
  return outcome_;
}

void MenuTracker::close() { finish(MenuOutcome::End::Closed); }

void MenuTracker::finish(MenuOutcome::End end, UINT command) {
  // The first outcome wins, so a window destroyed after a pick cannot turn Chosen into Closed.
  if (isDone_) return;
  isDone_ = true;
  outcome_ = MenuOutcome{end, command};
}

void MenuTracker::openLevel(HMENU menu, const RECT& anchor, MenuLevel::Placement placement,
                            const std::u16string& title) {
  // Each submenu's window is owned by the level it opens from, and the first by the tracker's
  // level owner.
  HWND owner = levels_.empty() ? levelOwner_ : top().window();
  levels_.push_back(std::make_unique<MenuLevel>(menu, owner, anchor, placement, reinterpret_cast<LPARAM>(this)));
  SetWindowPos(top().window(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(top().window(), SW_SHOW);
  logOpened(menu, title);
}

// Keeps the first `count` levels and removes the deepest first. Windows go down with their owner,
// so the reverse order would destroy a submenu while it still points to the tracker and end the
// menu.
void MenuTracker::closeLevelsAbove(size_t count) {
  while (levels_.size() > count) levels_.pop_back();
}

LRESULT MenuTracker::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      for (const auto& level : levels_)
        if (level->window() == window) level->paint(paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Painting fills the whole client area, so a separate erase would only add flicker.
      return 1;
    case WM_KEYDOWN:
      onKey(static_cast<UINT>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      onStylus(message, screenPointOf(window, lParam));
      return 0;
    case WM_DESTROY:
      // A level window destroyed from outside (with its owner) ends the menu.
      finish(MenuOutcome::End::Closed);
      return DefWindowProcW(window, message, wParam, lParam);
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void MenuTracker::onKey(UINT key) {
  if (levels_.empty()) return;
  size_t last = levels_.size() - 1;
  int selected = top().selected();
  const MenuItem* item = itemAt(top().menu(), selected);
  switch (key) {
    case VK_UP:
      top().moveSelection(-1);
      break;
    case VK_DOWN:
      top().moveSelection(1);
      break;
    case VK_RIGHT:
      // Right opens a submenu the user may choose; otherwise it switches to the neighbouring menu,
      // but only from the root level. On a plain item inside a submenu it does nothing.
      if (item && item->isPopup() && item->isSelectable())
        openSubmenuOf(last, selected, true);
      else if (last == 0)
        finish(MenuOutcome::End::SwitchRight);
      break;
    case VK_LEFT:
      // `last` is the index of the deepest level, so keeping that many levels closes just that
      // one.
      if (last > 0)
        closeLevelsAbove(last);
      else
        finish(MenuOutcome::End::SwitchLeft);
      break;
    case VK_RETURN:
      activate(last, selected);
      break;
    case VK_ESCAPE:
      if (last > 0)
        closeLevelsAbove(last);
      else
        finish(MenuOutcome::End::Closed);
      break;
    default:
      break;
  }
}

void MenuTracker::onStylus(UINT message, POINT point) {
  // Moves count only while the stylus is down. A release counts even if its press was not seen
  // here, so a drag begun before the menu opened can still pick an item.
  if (message == WM_LBUTTONDOWN) isStylusDown_ = true;
  if (message == WM_MOUSEMOVE && !isStylusDown_) return;
  bool isRelease = message == WM_LBUTTONUP;
  if (isRelease) isStylusDown_ = false;
  // The deepest level under the stylus takes it: submenus lie above their parents.
  for (size_t level = levels_.size(); level-- > 0;) {
    MenuHit hit = levels_[level]->hitTest(point);
    if (hit.kind == MenuHit::Kind::Outside) continue;
    MenuLevel& target = *levels_[level];
    if (hit.kind == MenuHit::Kind::Item && hit.item >= 0) {
      onStylusOverItem(level, hit.item, isRelease);
    } else if ((hit.kind == MenuHit::Kind::ScrollUp || hit.kind == MenuHit::Kind::ScrollDown) && !isRelease) {
      int direction = hit.kind == MenuHit::Kind::ScrollUp ? -1 : 1;
      // A tap on an arrow turns a page; dragging over it moves item by item.
      target.scrollBy(message == WM_LBUTTONDOWN ? direction * target.pageSize() : direction);
      // An open submenu would no longer line up with its parent item after the scroll.
      closeLevelsAbove(level + 1);
    }
    return;
  }
  // A tap outside every level closes the menu; moving or lifting outside does nothing.
  if (message == WM_LBUTTONDOWN) finish(MenuOutcome::End::Closed);
}

void MenuTracker::onStylusOverItem(size_t level, int item, bool isRelease) {
  const MenuItem* found = itemAt(levels_[level]->menu(), item);
  if (!found) return;
  // While the stylus stays on the parent of an open submenu, that submenu is kept; otherwise each
  // small move would close and reopen it.
  bool isOpenSubmenu = levels_.size() > level + 1 && found->isPopup() && levels_[level + 1]->menu() == found->submenu;
  if (!isOpenSubmenu) closeLevelsAbove(level + 1);
  levels_[level]->select(item);
  // A greyed item is highlighted, and submenus opened from other items are closed, but nothing
  // more happens.
  if (!found->isSelectable() || isOpenSubmenu) return;
  if (found->isPopup()) {
    // A submenu opens as soon as the stylus reaches its item, while a command waits for the
    // release, so the user can slide across items before deciding.
    openSubmenuOf(level, item, false);
  } else if (isRelease) {
    finish(MenuOutcome::End::Chosen, found->id);
  }
}

void MenuTracker::activate(size_t level, int item) {
  const MenuItem* found = itemAt(levels_[level]->menu(), item);
  // No selection, a separator or a greyed item leaves the menu open.
  if (!found || !found->isSelectable()) return;
  if (found->isPopup())
    openSubmenuOf(level, item, true);
  else
    finish(MenuOutcome::End::Chosen, found->id);
}

// The callers have already ruled out greyed items. Keys and scripts select the first entry of the
// new level; the stylus leaves it unselected.
void MenuTracker::openSubmenuOf(size_t level, int item, bool selectFirst) {
  const MenuItem* found = itemAt(levels_[level]->menu(), item);
  if (!found || !found->isPopup()) return;
  closeLevelsAbove(level + 1);
  RECT anchor = levels_[level]->itemScreenRect(item);
  openLevel(found->submenu, anchor, MenuLevel::Placement::Beside, displayText(found->text));
  if (selectFirst) top().moveSelection(1);
}

bool MenuTracker::followScript(MenuScript& script) {
  // Each step searches the deepest level, so opening a submenu sets up the next step: for Tools,
  // then Options, the first step opens Tools and the second picks Options inside it. Names are
  // compared as displayed, so "&Open" matches "Open", and the first match wins.
  for (size_t step = 0; step < script.path.size(); ++step) {
    const std::u16string& name = script.path[step];
    Menu* menu = findMenu(top().menu());
    int item = -1;
    for (size_t i = 0; menu && i < menu->items.size() && item < 0; ++i)
      if (!menu->items[i].isSeparator() && displayText(menu->items[i].text) == name) item = static_cast<int>(i);
    // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) about "\"" + std::string.
    std::string quoted(1, '"');
    quoted.append(utf8FromUtf16(name)).push_back('"');
    if (item < 0) {
      script.error = "the menu has no item " + quoted;
      return false;
    }
    const MenuItem& found = menu->items[static_cast<size_t>(item)];
    if (found.isGrayed()) {
      script.error = "the item " + quoted + " is greyed";
      return false;
    }
    // Checked before activation, because a command met halfway would otherwise be chosen with part
    // of the path still unused.
    if (!found.isPopup() && step + 1 < script.path.size()) {
      script.error = "the item " + quoted + " has no submenu";
      return false;
    }
    // Selecting also scrolls the item into view, which gives a submenu a real rectangle to open
    // beside.
    top().select(item);
    activate(levels_.size() - 1, item);
  }
  return true;
}

void MenuTracker::logOpened(HMENU menu, const std::u16string& title) const {
  std::vector<JsonObject> items;
  if (Menu* found = findMenu(menu))
    for (const MenuItem& item : found->items) {
      JsonObject record;
      // Popups are logged with id 0 because they carry no command of their own.
      record.add("id", item.isPopup() ? 0u : item.id).add("text", std::u16string_view(displayText(item.text)));
      record.add("checked", item.isChecked()).add("greyed", item.isGrayed());
      record.add("submenu", item.isPopup()).add("separator", item.isSeparator());
      items.push_back(record);
    }
  writeLog(logRecord("menu opened").add("title", std::u16string_view(title)).add("items", items));
}

}  // namespace device
