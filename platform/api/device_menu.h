// Menus of the device: popup menus with string items, separators, submenus, check marks and grey items.
#pragma once

#include "device_types.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Loads a menu resource; its top-level items are the popups.
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
// Destroys the menu and its submenus; a submenu destroyed on its own also leaves the menu that held it.
BOOL DestroyMenu(HMENU menu);
// For MF_POPUP, idOrSubmenu is the submenu's HMENU, which the menu then owns.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
// By command, these search the submenus too.
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);   // the previous state, or 0xFFFFFFFF
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);  // the previous state, or -1
// Copies at most capacity - 1 characters and a terminator; returns the number copied (with a null
// text, the label's length), 0 for a missing item.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int capacity, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);  // -1 for a bad handle
// The item's MF_ flags (for a popup, its submenu's item count in bits 8-15), or 0xFFFFFFFF.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
