// Creating and destroying windows: CreateWindowExW resolves the class, the place in the tree and the
// default rectangle, then announces the window; DestroyWindow takes owned windows and the menu bar
// first, tells the window and its children, and forgets them.
#include <algorithm>
#include <memory>

#include "platform/window/chrome.h"
#include "platform/window/focus_and_capture.h"
#include "platform/window/message_queue.h"
#include "platform/window/owner_menu_bars.h"
#include "platform/window/painting.h"
#include "platform/window/single_instance.h"
#include "platform/window/timers.h"
#include "platform/window/visible_regions.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// A top-level window without a size of its own fills the area between the title strip and the menu
// bar; a child without one starts empty until its parent lays it out.
RECT initialRect(bool isChild, int x, int y, int width, int height) {
  RECT area = isChild ? RECT{0, 0, 0, 0} : workArea();
  if (x == CW_USEDEFAULT) {
    x = area.left;
    y = area.top;
  }
  if (width == CW_USEDEFAULT) {
    width = area.right - area.left;
    height = area.bottom - area.top;
  }
  return RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
}

std::u16string classNameOf(const Window& window) {
  const WindowClass* windowClass = findWindowClassByAtom(window.classAtom);
  return windowClass ? windowClass->name : std::u16string();
}

void sendDestroy(HWND handle) {
  SendMessageW(handle, WM_DESTROY, 0, 0);
  Window* window = findWindow(handle);
  if (!window) return;
  std::vector<HWND> children = window->children;
  for (HWND child : children) sendDestroy(child);
}

void forgetSubtree(HWND handle) {
  Window* window = findWindow(handle);
  if (!window) return;
  std::vector<HWND> children = window->children;
  for (HWND child : children) forgetSubtree(child);
  killTimersOf(handle);
  dropMessagesFor(handle);
  releaseContextsOf(handle);
  forgetFocusOf(handle);
  forgetMenuBarsOf(handle);
  if (!window->isLayerWindow) logWindowEvent("window destroyed", classNameOf(*window), window->title, windowScreenRect(*window));
  if (isChildWindow(*window))
    unlinkChild(*window);
  else
    unlinkTopLevel(*window);
  removeWindow(handle);
}

// Links the new window into the tree; false when its parent is missing.
bool linkNewWindow(Window& window, HWND parentOrOwner) {
  if (isChildWindow(window)) {
    Window* parent = findWindow(parentOrOwner);
    if (!parent) return false;
    linkChild(*parent, window);
    return true;
  }
  Window* owner = findWindow(parentOrOwner);
  if (owner) owner = topLevelOf(*owner);
  window.owner = owner ? owner->handle : nullptr;
  linkTopLevel(window);
  return true;
}

}  // namespace

}  // namespace device

using namespace device;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parentOrOwner, HMENU menuOrId, HINSTANCE instance, LPVOID createParam) {
  const WindowClass* found = findWindowClass(className);
  if (!found) return nullptr;
  // A copy: the chrome's first windows register classes of their own.
  const WindowClass windowClass = *found;
  if (!windowClass.isLayerClass) ensureChrome();
  auto record = std::make_unique<Window>();
  record->classAtom = windowClass.atom;
  record->title = title ? std::u16string(title) : std::u16string();
  // The window is shown only once it has been created, as WM_CREATE must not meet a visible window.
  record->style = style & ~WS_VISIBLE;
  record->exStyle = exStyle;
  record->procedure = windowClass.procedure;
  record->isLayerWindow = windowClass.isLayerClass;
  record->rect = initialRect((style & WS_CHILD) != 0, x, y, width, height);
  if (style & WS_CHILD) record->id = static_cast<int>(reinterpret_cast<intptr_t>(menuOrId));
  Window* window = addWindow(std::move(record));
  if (!window) return nullptr;
  HWND handle = window->handle;
  if (!linkNewWindow(*window, parentOrOwner)) {
    removeWindow(handle);
    return nullptr;
  }
  CREATESTRUCTW create{createParam,
                       instance,
                       menuOrId,
                       parentOrOwner,
                       static_cast<int>(window->rect.bottom - window->rect.top),
                       static_cast<int>(window->rect.right - window->rect.left),
                       static_cast<int>(window->rect.top),
                       static_cast<int>(window->rect.left),
                       static_cast<LONG>(style),
                       title,
                       className,
                       exStyle};
  if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  window = findWindow(handle);
  if (!window) return nullptr;
  if (!window->isLayerWindow) logWindowEvent("window created", windowClass.name, window->title, windowScreenRect(*window));
  RECT client = clientRect(*window);
  SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(window->rect.left), static_cast<WORD>(window->rect.top)));
  if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
  if (!isChildWindow(*window)) publishWindowsToOtherCopies();
  return findWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle) {
  Window* window = findWindow(handle);
  if (!window || window->isBeingDestroyed) return FALSE;
  window->isBeingDestroyed = true;
  for (HWND owned : ownedWindows(handle)) DestroyWindow(owned);
  if (HWND bar = menuBarFor(handle)) {
    setMenuBarFor(handle, nullptr);
    DestroyWindow(bar);
  }
  if (!findWindow(handle)) return TRUE;
  {
    VisibilityChange change;
    findWindow(handle)->style &= ~WS_VISIBLE;
  }
  activateNextAfter(handle);
  sendDestroy(handle);
  bool wasTopLevel = findWindow(handle) && !isChildWindow(*findWindow(handle));
  forgetSubtree(handle);
  updateVisibleRegions();
  if (wasTopLevel) publishWindowsToOtherCopies();
  return TRUE;
}
