// The device's window classes: a small list searched by name or atom; atoms start at 0xC000 as the
// API's callers expect of registered classes.
#include "platform/window/window_class_registry.h"

#include <vector>

#include "platform/services/case_folding.h"
#include "platform/window/window_system_state.h"

namespace device {
namespace {

ClassRegistryState& registry() { return windowSystemState().classes; }

std::u16string toString(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

// The result points into the registry's vector, so registering or unregistering a class can
// invalidate it; don't keep it across either.
WindowClass* findByName(const std::u16string& name) {
  for (WindowClass& windowClass : registry().classes)
    if (equalIgnoringCase(windowClass.name, name)) return &windowClass;
  return nullptr;
}

}  // namespace

// MAKEINTATOM puts the atom into the pointer's value, so such an argument must never be read as a
// string. Null passes this test too, as atom 0.
bool isAtomArgument(LPCWSTR nameOrAtom) { return reinterpret_cast<uintptr_t>(nameOrAtom) <= 0xFFFF; }

const WindowClass* findWindowClassByAtom(ATOM atom) {
  for (const WindowClass& windowClass : registry().classes)
    if (windowClass.atom == atom) return &windowClass;
  return nullptr;
}

const WindowClass* findWindowClass(LPCWSTR nameOrAtom) {
  if (!nameOrAtom) return nullptr;
  if (isAtomArgument(nameOrAtom)) return findWindowClassByAtom(static_cast<ATOM>(reinterpret_cast<uintptr_t>(nameOrAtom)));
  return findByName(toString(nameOrAtom));
}

// For a name already taken, the existing class keeps its procedure and background; the arguments
// passed here are ignored.
ATOM registerLayerClass(const std::u16string& name, WNDPROC procedure, HBRUSH background) {
  if (WindowClass* existing = findByName(name)) return existing->atom;
  WindowClass windowClass;
  // The counter only moves forward here, so unregistering a class doesn't hand its atom to the
  // next one.
  windowClass.atom = registry().nextAtom++;
  windowClass.name = name;
  windowClass.procedure = procedure;
  windowClass.background = background;
  windowClass.isLayerClass = true;
  registry().classes.push_back(windowClass);
  return windowClass.atom;
}

}  // namespace device

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
  using namespace device;
  if (!windowClass || !windowClass->lpszClassName || isAtomArgument(windowClass->lpszClassName) ||
      !windowClass->lpfnWndProc)
    return 0;
  // Refusing a taken name here also protects the code below: registerLayerClass would return the
  // existing atom without appending, and back() would then be some unrelated class.
  if (findWindowClass(windowClass->lpszClassName)) return 0;
  ATOM atom = registerLayerClass(windowClass->lpszClassName, windowClass->lpfnWndProc, windowClass->hbrBackground);
  // The new class was just appended, so it is the last element. The fields that registerLayerClass
  // sets for the layer's own classes are corrected in place.
  WindowClass& added = registry().classes.back();
  added.instance = windowClass->hInstance;
  added.isLayerClass = false;
  return atom;
}

// Accepts a name or an atom, resolves it to an entry and then finds that entry's position by atom,
// since erasing needs an iterator.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE /*instance*/) {
  using namespace device;
  const WindowClass* found = findWindowClass(className);
  if (!found) return FALSE;
  std::vector<WindowClass>& classes = registry().classes;
  for (auto it = classes.begin(); it != classes.end(); ++it)
    if (it->atom == found->atom) {
      // Erasing shifts the later entries, so `found` and other pointers into the list must not be
      // used afterwards; returning at once also avoids the invalidated iterator.
      classes.erase(it);
      return TRUE;
    }
  return FALSE;
}
