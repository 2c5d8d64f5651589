// The device's window classes: names, atoms, window procedures and background brushes, registered
// once per run and looked up by name (case-insensitively) or by atom when windows are created.
#pragma once

#include <string>

#include "device_window.h"

namespace device {

struct WindowClass {
  ATOM atom = 0;
  std::u16string name;
  WNDPROC procedure = nullptr;
  HBRUSH background = nullptr;  // a brush handle, or SYS_COLOR_FLAG | index for a system colour
  HINSTANCE instance = nullptr;
  bool isLayerClass = false;  // registered by the layer itself, not by the program
};

// Finds a class by the name argument of the API: a string, or MAKEINTATOM(atom). Null if unknown.
const WindowClass* findWindowClass(LPCWSTR nameOrAtom);
const WindowClass* findWindowClassByAtom(ATOM atom);

// Registers a class of the layer's own (the title strip, the menu bar, menus); returns its atom, or
// the existing atom when the name is already registered.
ATOM registerLayerClass(const std::u16string& name, WNDPROC procedure, HBRUSH background);

// True when `nameOrAtom` is an atom rather than a pointer to a name.
bool isAtomArgument(LPCWSTR nameOrAtom);

}  // namespace device
