// The program-wide module handles and names, set first at start-up.
#pragma once

#include "platform.h"

// The program's own instance: windows are created with it and the program's path is asked for it.
extern HINSTANCE instanceHandle;
// The module that texts, menus, menu bars, artwork and pages are loaded from; equal to instanceHandle.
extern HINSTANCE resourceModule;

// The window class of the main window and the page windows, which is also the single-instance key.
inline constexpr const char16_t* windowClassName = u"{5A7C2E90-3B41-4F6D-8E12-9C0B7D4A6F35}";
// The main window's title, which is also the caption of every message box.
inline constexpr const char16_t* mainWindowTitle = u"Cablora";
