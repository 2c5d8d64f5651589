// The device's menus as data: the handle table of menus and the lookups shared by the menu calls.
#include "platform/menus/menu_table.h"

#include "platform/core/running_device.h"

namespace device {

HandleTable<Menu>* runningMenus = nullptr;

HandleTable<Menu>& menuTable() { return partOfRunningDevice(runningMenus); }

namespace {

// Menus nest only a few levels in practice; the cap keeps a corrupted tree from deepening the stack.
constexpr int kMaxDepth = 32;

MenuItemRef findByCommand(HMENU menu, UINT id, int depth) {
  Menu* found = findMenu(menu);
  if (!found || depth > kMaxDepth) return {};
  for (size_t i = 0; i < found->items.size(); ++i) {
    const MenuItem& item = found->items[i];
    if (item.isPopup()) {
      if (MenuItemRef inner = findByCommand(item.submenu, id, depth + 1)) return inner;
    } else if (!item.isSeparator() && item.id == id) {
      return {menu, i};
    }
  }
  return {};
}

}  // namespace

Menu* findMenu(HMENU menu) { return menuTable().find(fromHandle(menu)); }

HMENU newMenu() { return toHandle<HMENU>(menuTable().add(std::make_unique<Menu>())); }

bool destroyMenuTree(HMENU menu) {
  std::unique_ptr<Menu> removed = menuTable().remove(fromHandle(menu));
  if (!removed) return false;
  for (const MenuItem& item : removed->items)
    if (item.isPopup()) destroyMenuTree(item.submenu);
  return true;
}

MenuItemRef findMenuItem(HMENU menu, UINT item, UINT flags) {
  if (flags & MF_BYPOSITION) {
    Menu* found = findMenu(menu);
    if (!found || item >= found->items.size()) return {};
    return {menu, item};
  }
  return findByCommand(menu, item, 0);
}

std::u16string displayText(const std::u16string& text) {
  std::u16string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The marker itself is dropped; the character after it (a second "&" too) is kept.
    if (text[i] == u'&') ++i;
    if (i < text.size()) shown += text[i];
  }
  return shown;
}

}  // namespace device
