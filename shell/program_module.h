// The program-wide module handles, set first at start-up and equal.
#pragma once

#include "platform.h"

// The program's own instance: windows are created with it and the program's path is asked for it.
extern HINSTANCE instanceHandle;
// The module that texts, menus, menu bars, artwork and pages are loaded from.
extern HINSTANCE resourceModule;
