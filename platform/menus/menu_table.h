// The device's menus as data: every HMENU names a Menu in one handle table; items, submenus and the
// lookups by position and by command that the menu calls and the menu UI share.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "device_menu.h"
#include "platform/core/handle_table.h"

namespace device {

struct MenuItem {
  UINT flags = MF_STRING;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
  UINT id = 0;             // the command; 0 for separators and popups
  HMENU submenu = nullptr; // for MF_POPUP: owned by the menu that holds the item
  std::u16string text;

  bool isSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool isPopup() const { return (flags & MF_POPUP) != 0 && submenu != nullptr; }
  bool isChecked() const { return (flags & MF_CHECKED) != 0; }
  bool isGrayed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
  // Can the user choose it (or open its submenu)?
  bool isSelectable() const { return !isSeparator() && !isGrayed(); }
};

struct Menu {
  std::vector<MenuItem> items;
  HMENU owner = nullptr;  // the menu whose popup item holds this one, if any
};

// The running device's menus: its part of the Device (platform/device/device.h), which the device
// points runningMenus at when it makes one (core/running_device.h).
extern HandleTable<Menu>* runningMenus;
HandleTable<Menu>& menuTable();
Menu* findMenu(HMENU menu);
HMENU newMenu();
// Destroys the menu and, depth first, every submenu it owns.
bool destroyMenuTree(HMENU menu);

// An item found in a menu tree: the menu that holds it and its position there.
struct MenuItemRef {
  HMENU menu = nullptr;
  size_t position = 0;

  explicit operator bool() const { return menu != nullptr; }
  MenuItem& item() const { return findMenu(menu)->items[position]; }
};

// MF_BYPOSITION: the item at that position of `menu`. Otherwise by command: the first item with that
// id, searching each submenu where its popup item stands.
MenuItemRef findMenuItem(HMENU menu, UINT item, UINT flags);

// The text as the menu UI shows it: "&" marks an access key and is not drawn ("&&" is one "&").
std::u16string displayText(const std::u16string& text);

}  // namespace device
