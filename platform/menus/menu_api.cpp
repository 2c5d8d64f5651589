// The menu calls of the device's API: creating, filling, changing, reading and destroying menus.
#include "device_menu.h"

#include <algorithm>

#include "platform/menus/menu_table.h"

namespace device {
namespace {

// The state bits an item keeps; the rest of a call's flags say how to find the item or what it is.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

bool isAncestorOrSelf(HMENU candidate, HMENU menu) {
  for (int depth = 0; menu && depth < 64; ++depth) {
    if (menu == candidate) return true;
    Menu* found = findMenu(menu);
    menu = found ? found->owner : nullptr;
  }
  return false;
}

// Builds the item a call describes; false when it names a submenu that cannot be taken (missing,
// already owned elsewhere, or one that holds `menu` itself).
bool makeItem(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text, MenuItem& item) {
  item.flags = flags & (kStateFlags | MF_POPUP | MF_SEPARATOR);
  if (flags & MF_SEPARATOR) {
    item.flags = MF_SEPARATOR;
    return true;
  }
  if (text) item.text = text;
  if (!(flags & MF_POPUP)) {
    item.id = static_cast<UINT>(idOrSubmenu & 0xFFFF);
    return true;
  }
  HMENU submenu = toHandle<HMENU>(idOrSubmenu);
  Menu* found = findMenu(submenu);
  if (!found || found->owner || isAncestorOrSelf(submenu, menu)) return false;
  item.submenu = submenu;
  return true;
}

BOOL insertItem(HMENU menu, size_t position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text) {
  Menu* target = findMenu(menu);
  MenuItem item;
  if (!target || !makeItem(menu, flags, idOrSubmenu, text, item)) return FALSE;
  if (position > target->items.size()) position = target->items.size();
  if (item.submenu) findMenu(item.submenu)->owner = menu;
  target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
  return TRUE;
}

}  // namespace
}  // namespace device

using device::findMenu;
using device::findMenuItem;
using device::Menu;
using device::MenuItem;
using device::MenuItemRef;

HMENU CreateMenu() { return device::newMenu(); }
HMENU CreatePopupMenu() { return device::newMenu(); }

BOOL DestroyMenu(HMENU menu) {
  Menu* found = findMenu(menu);
  if (!found) return FALSE;
  // A submenu still held by a popup item is taken out of its owner first, so no item names a dead menu.
  if (Menu* owner = findMenu(found->owner)) {
    std::erase_if(owner->items, [menu](const MenuItem& item) { return item.submenu == menu; });
  }
  return device::destroyMenuTree(menu) ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text) {
  Menu* found = findMenu(menu);
  if (!found) return FALSE;
  return device::insertItem(menu, found->items.size(), flags, idOrSubmenu, text);
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text) {
  if (flags & MF_BYPOSITION) return device::insertItem(menu, position, flags, idOrSubmenu, text);
  // By command, the new item goes in front of that item, in whichever submenu holds it.
  MenuItemRef before = findMenuItem(menu, position, MF_BYCOMMAND);
  if (!before) return FALSE;
  return device::insertItem(before.menu, before.position, flags, idOrSubmenu, text);
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
  MenuItemRef found = findMenuItem(menu, item, flags);
  if (!found) return FALSE;
  HMENU submenu = found.item().isPopup() ? found.item().submenu : nullptr;
  auto& items = findMenu(found.menu)->items;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(found.position));
  if (submenu) device::destroyMenuTree(submenu);
  return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItemRef found = findMenuItem(menu, item, flags);
  if (!found) return 0xFFFFFFFFu;
  MenuItem& target = found.item();
  DWORD previous = target.flags & MF_CHECKED;
  target.flags = (target.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItemRef found = findMenuItem(menu, item, flags);
  if (!found) return -1;
  MenuItem& target = found.item();
  BOOL previous = static_cast<BOOL>(target.flags & (MF_GRAYED | MF_DISABLED));
  target.flags = (target.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int capacity, UINT flags) {
  MenuItemRef found = findMenuItem(menu, item, flags);
  if (!found) {
    if (text && capacity > 0) text[0] = u'\0';
    return 0;
  }
  const std::u16string& label = found.item().text;
  if (!text || capacity <= 0) return static_cast<int>(label.size());
  size_t count = std::min(label.size(), static_cast<size_t>(capacity - 1));
  label.copy(text, count);
  text[count] = u'\0';
  return static_cast<int>(count);
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (position < 0) return nullptr;
  MenuItemRef found = findMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return found && found.item().isPopup() ? found.item().submenu : nullptr;
}

int GetMenuItemCount(HMENU menu) {
  Menu* found = findMenu(menu);
  return found ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItemRef found = findMenuItem(menu, item, flags);
  if (!found) return 0xFFFFFFFFu;
  const MenuItem& target = found.item();
  if (!target.isPopup()) return target.flags & (device::kStateFlags | MF_SEPARATOR);
  // For a popup the high byte holds the number of items in its submenu.
  UINT count = static_cast<UINT>(findMenu(target.submenu)->items.size());
  return (count << 8) | (target.flags & device::kStateFlags) | MF_POPUP;
}
