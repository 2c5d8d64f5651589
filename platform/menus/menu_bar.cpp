// The shell's menu bar: made from a menu-bar resource (or a plain menu), drawn at the bottom of the
// screen, answering the toolbar requests, and dropping its menus down on a tap, a soft key or a script.
#include "platform/menus/menu_bar.h"

#include <deque>
#include <memory>
#include <optional>

#include "device_metrics.h"
#include "device_resources.h"
#include "platform/menus/menu_bar_resource.h"
#include "platform/menus/menu_painter.h"
#include "platform/menus/menu_table.h"
#include "platform/menus/menu_tracker.h"
#include "platform/menus/script_choose.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// Posted to the bar when a script presses one of its buttons; the press waits in the bar's queue.
constexpr UINT kScriptPressMessage = WM_USER + 0x1B0;

// The text is kept as the resource or menu gave it. Drawing, listing and comparing labels each
// pass it through displayText first.
struct BarButton {
  UINT command = 0;
  std::u16string text;
  HMENU popup = nullptr;  // a submenu of the bar's menu, or null for a button that sends its command
};

// A press asked for by a script, held until the bar handles the message posted for it. The line
// and its text serve only the error message.
struct ScriptPress {
  int button = 0;
  std::vector<std::u16string> path;
  int line = 0;
  std::string text;
};

// Lives in the bar window's control slot and is freed with it. Code that runs a menu or sends
// messages must look it up again by handle afterwards, because the bar may have been destroyed
// meanwhile.
struct MenuBarState : ControlState {
  HWND owner = nullptr;
  HMENU menu = nullptr;  // owned: the popups of the buttons are its submenus
  std::vector<BarButton> buttons;
  int pressed = -1;
  // Points at a tracker on the stack of runButtonMenu, so it is set only while that call runs;
  // non-null means a menu is open.
  MenuTracker* openMenu = nullptr;
  std::deque<ScriptPress> scriptPresses;
};

MenuBarState* findBar(HWND bar) { return controlStateOf<MenuBarState>(bar); }

// Gives an empty string when the text is missing, and cuts one longer than the buffer, which holds
// 255 characters and the terminator.
std::u16string loadText(HINSTANCE module, UINT id) {
  char16_t buffer[256];
  int length = LoadStringW(module, id, buffer, 256);
  return std::u16string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

// On false the state may already hold a menu; the caller destroys it.
bool buttonsFromResource(const SHMENUBARINFO& info, MenuBarState& state) {
  HRSRC resource = FindResourceW(info.hInstRes, MAKEINTRESOURCEW(static_cast<WORD>(info.nToolBarId)), RT_RCDATA);
  if (!resource) return false;
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(info.hInstRes, resource)));
  std::optional<MenuBarResource> parsed = readMenuBarResource(bytes, SizeofResource(info.hInstRes, resource));
  if (!parsed) return false;
  // The menu resource is loaded only if some button drops a menu down, so a bar of plain command
  // buttons does not need one.
  bool needsMenu = false;
  for (const MenuBarButtonResource& button : parsed->buttons) needsMenu |= button.popupIndex != kNoPopup;
  if (needsMenu) {
    state.menu = LoadMenuW(info.hInstRes, MAKEINTRESOURCEW(parsed->menuId));
    if (!state.menu) return false;
  }
  for (const MenuBarButtonResource& button : parsed->buttons) {
    // GetSubMenu answers null for an index that is out of range or not a popup; such a button then
    // acts as a command button.
    HMENU popup = button.popupIndex == kNoPopup ? nullptr : GetSubMenu(state.menu, button.popupIndex);
    state.buttons.push_back(BarButton{button.command, loadText(info.hInstRes, button.stringId), popup});
  }
  return true;
}

// With SHCMBF_HMENU the id names a plain menu: each of its top-level items becomes a button.
bool buttonsFromMenu(const SHMENUBARINFO& info, MenuBarState& state) {
  state.menu = LoadMenuW(info.hInstRes, MAKEINTRESOURCEW(static_cast<WORD>(info.nToolBarId)));
  Menu* menu = findMenu(state.menu);
  if (!menu) return false;
  for (const MenuItem& item : menu->items)
    if (!item.isSeparator()) state.buttons.push_back(BarButton{item.id, item.text, item.isPopup() ? item.submenu : nullptr});
  return true;
}

// Buttons share the width evenly and the last takes the remainder: 240 pixels and 7 buttons give
// 34 each, with the last from 204 to 240. The count is at least 1, which keeps the division valid
// for a bar without buttons or state.
RECT buttonRect(HWND bar, int button) {
  RECT client{};
  GetClientRect(bar, &client);
  MenuBarState* state = findBar(bar);
  int count = state && !state->buttons.empty() ? static_cast<int>(state->buttons.size()) : 1;
  int width = client.right / count;
  int right = button == count - 1 ? client.right : (button + 1) * width;
  return RECT{button * width, 0, right, client.bottom};
}

// Adding the window's corner to client coordinates is enough because the bar is a plain WS_POPUP
// whose client area starts at that corner.
RECT buttonScreenRect(HWND bar, int button) {
  RECT window{};
  GetWindowRect(bar, &window);
  RECT rect = buttonRect(bar, button);
  return RECT{rect.left + window.left, rect.top + window.top, rect.right + window.left, rect.bottom + window.top};
}

// Looks at x alone, as buttons fill the bar's height. The -1 for no button may go straight to
// pressButton, which ignores it.
int buttonAt(HWND bar, int x) {
  MenuBarState* state = findBar(bar);
  if (!state) return -1;
  for (int i = 0; i < static_cast<int>(state->buttons.size()); ++i) {
    RECT rect = buttonRect(bar, i);
    if (x >= rect.left && x < rect.right) return i;
  }
  return -1;
}

// The popup button next to `from` in `direction`, or -1.
int neighbourWithMenu(const MenuBarState& state, int from, int direction) {
  // Command buttons are stepped over and the search does not wrap round: with popups at 0 and 2
  // only, Right from 0 gives 2 and Right from 2 gives -1.
  for (int i = from + direction; i >= 0 && i < static_cast<int>(state.buttons.size()); i += direction)
    if (state.buttons[static_cast<size_t>(i)].popup) return i;
  return -1;
}

void setPressed(HWND bar, int button) {
  if (MenuBarState* state = findBar(bar)) state->pressed = button;
  InvalidateRect(bar, nullptr, FALSE);
}

[[noreturn]] void failScriptPress(const ScriptPress& press, const std::string& error) {
  failRun("script line " + std::to_string(press.line) + " (" + press.text + "): " + error);
}

// Runs one button's menu; returns which neighbour the user moved on to (0: none).
int runButtonMenu(HWND bar, int button, const ScriptPress* press) {
  // Not checked for null: pressButton has just found the state, and a further round starts only if
  // the state was still there at the end of the last one.
  MenuBarState* state = findBar(bar);
  HWND owner = state->owner;
  // A copy, because the bar and its button list may be gone before the menu closes.
  BarButton target = state->buttons[static_cast<size_t>(button)];
  setPressed(bar, button);
  // Sent, not posted, so the owner can change the popup's items before it is shown.
  SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(target.popup), button);
  // The last button's menu is placed AboveRight, unless it is the only button: of two buttons, 0
  // opens AboveLeft and 1 AboveRight.
  bool opensRight = button > 0 && button == static_cast<int>(state->buttons.size()) - 1;
  MenuTracker tracker(owner, bar);
  // Lets a second press or the bar's destruction reach the running menu.
  state->openMenu = &tracker;
  MenuScript script;
  if (press) script.path = press->path;
  MenuOutcome outcome =
      tracker.run(target.popup, displayText(target.text), buttonScreenRect(bar, button),
                  opensRight ? MenuLevel::Placement::AboveRight : MenuLevel::Placement::AboveLeft, press ? &script : nullptr);
  // The bar may have gone while the menu was open (its owner was destroyed meanwhile).
  state = findBar(bar);
  if (state) {
    state->openMenu = nullptr;
    setPressed(bar, -1);
  }
  // Reported only after the open menu and the pressed mark have been cleared.
  if (press && !script.error.empty()) failScriptPress(*press, script.error);
  // Posted so that the owner handles the command after this menu has finished. The owner may have
  // been destroyed while the menu was open, hence the test.
  if (outcome.end == MenuOutcome::End::Chosen && IsWindow(owner))
    PostMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(outcome.command), 0), 0);
  // A result of -1 ends the loop in pressButton; 0 and above is the index of the button whose menu
  // opens next.
  if (!state) return -1;
  if (outcome.end == MenuOutcome::End::SwitchLeft) return neighbourWithMenu(*state, button, -1);
  if (outcome.end == MenuOutcome::End::SwitchRight) return neighbourWithMenu(*state, button, 1);
  return -1;
}

void pressButton(HWND bar, int button, const ScriptPress* press) {
  MenuBarState* state = findBar(bar);
  if (!state || button < 0 || button >= static_cast<int>(state->buttons.size())) return;
  // Pressing a button again while its menu is open closes the menu.
  if (state->openMenu) {
    // Any valid button closes the open menu, and this press does nothing more. The runButtonMenu
    // call that opened the menu is still on the stack and clears openMenu and the pressed mark
    // itself.
    state->openMenu->close();
    return;
  }
  const BarButton& target = state->buttons[static_cast<size_t>(button)];
  if (!target.popup) {
    // A script that names menu items for a button without a menu fails here, before any command is
    // posted.
    if (press && !press->path.empty()) failScriptPress(*press, "the button has no menu");
    PostMessageW(state->owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(target.command), 0), 0);
    return;
  }
  // Left and Right on an open menu move on to the neighbouring button's menu.
  int next = runButtonMenu(bar, button, press);
  while (next >= 0) next = runButtonMenu(bar, next, nullptr);
}

// Answers with the index of the first button that has the command, or -1. The popup handle is
// written only if the caller's record is large enough and its mask asks for lParam; the index is
// returned either way.
LRESULT getButtonInfo(HWND bar, WPARAM command, LPARAM lParam) {
  MenuBarState* state = findBar(bar);
  auto* info = reinterpret_cast<TBBUTTONINFO*>(lParam);
  if (!state) return -1;
  for (size_t i = 0; i < state->buttons.size(); ++i) {
    if (state->buttons[i].command != command) continue;
    if (info && info->cbSize >= sizeof(TBBUTTONINFO) && (info->dwMask & TBIF_LPARAM))
      info->lParam = reinterpret_cast<UINT_PTR>(state->buttons[i].popup);
    return static_cast<LRESULT>(i);
  }
  return -1;
}

void paintBar(HWND bar) {
  namespace colors = shell_colors;
  PAINTSTRUCT paint;
  BeginPaint(bar, &paint);
  LayerCanvas canvas(bar, paint);
  RECT client{};
  GetClientRect(bar, &client);
  canvas.fill(client, colors::kBar);
  if (MenuBarState* state = findBar(bar))
    for (int i = 0; i < static_cast<int>(state->buttons.size()); ++i) {
      RECT rect = buttonRect(bar, i);
      if (i == state->pressed) canvas.fill(rect, colors::kBarPressed);
      std::u16string text = displayText(state->buttons[static_cast<size_t>(i)].text);
      // Centres the label: a button from 100 to 200 with a 40 pixel text starts it at (300 - 40) /
      // 2 = 130.
      int x = (rect.left + rect.right - textWidth(text, TextWeight::Bold)) / 2;
      canvas.text(text, x, (rect.top + rect.bottom - textLineHeight()) / 2, colors::kBarText, TextWeight::Bold);
    }
  EndPaint(bar, &paint);
}

// The order matters: an open menu is told to close while its tracker still exists, then the
// owner's link and the menu go, and the state is freed last. A runButtonMenu still on the stack
// then finds no state and leaves the bar alone.
void forgetBar(HWND bar) {
  MenuBarState* state = findBar(bar);
  if (!state) return;
  if (state->openMenu) state->openMenu->close();
  // Clears the owner's entry only if it still names this bar, so another bar's entry is left in
  // place.
  if (menuBarFor(state->owner) == bar) setMenuBarFor(state->owner, nullptr);
  // Takes the buttons' popups along, as they are submenus of this menu.
  DestroyMenu(state->menu);
  if (Window* window = findWindow(bar)) window->control.reset();
}

void onSoftKey(HWND bar, UINT key) {
  // While another window tracks the stylus (an open message box), the soft keys are not the bar's.
  HWND capture = GetCapture();
  // The bar's own open menu is exempt, so a soft key can still close it. The state is not checked
  // here because the WM_KEYDOWN case has done so.
  if (capture && capture != bar && !findBar(bar)->openMenu) return;
  // F1 is the first button and F2 the second; on a bar with one button, F2 does nothing, as
  // pressButton rejects the index.
  pressButton(bar, key == VK_F1 ? 0 : 1, nullptr);
}

LRESULT menuBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paintBar(bar);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      // The low word is read as signed, so an x left of the bar stays negative and hits no button.
      pressButton(bar, buttonAt(bar, static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam)))), nullptr);
      return 0;
    case WM_KEYDOWN:
      if ((wParam == VK_F1 || wParam == VK_F2) && findBar(bar)) onSoftKey(bar, static_cast<UINT>(wParam));
      return 0;
    case TB_BUTTONSTRUCTSIZE:
      return 0;
    case TB_GETBUTTONINFO:
      return getButtonInfo(bar, wParam, lParam);
    case kScriptPressMessage: {
      MenuBarState* state = findBar(bar);
      if (!state || state->scriptPresses.empty()) return 0;
      // The press is moved out and removed before it runs, since a menu may stay open for long and
      // the state may be gone when it closes.
      ScriptPress press = std::move(state->scriptPresses.front());
      state->scriptPresses.pop_front();
      pressButton(bar, press.button, &press);
      return 0;
    }
    case WM_DESTROY:
      forgetBar(bar);
      return DefWindowProcW(bar, message, wParam, lParam);
    default:
      return DefWindowProcW(bar, message, wParam, lParam);
  }
}

}  // namespace

// Compares with the label as displayed; of two equal labels the first wins, and -1 means none.
int menuBarButtonNamed(HWND bar, const std::u16string& text) {
  MenuBarState* state = findBar(bar);
  if (!state) return -1;
  for (size_t i = 0; i < state->buttons.size(); ++i)
    if (displayText(state->buttons[i].text) == text) return static_cast<int>(i);
  return -1;
}

std::vector<std::u16string> menuBarLabels(HWND bar) {
  std::vector<std::u16string> labels;
  if (MenuBarState* state = findBar(bar))
    for (const BarButton& button : state->buttons) labels.push_back(displayText(button.text));
  return labels;
}

// Returns before the press takes place. Each queued press has one posted message, and the queue is
// first in, first out, so presses run in the order they were asked for. Without state on the bar
// the press is dropped.
void pressMenuBarButtonForScript(HWND bar, int button, std::vector<std::u16string> path, int scriptLine,
                                 const std::string& lineText) {
  MenuBarState* state = findBar(bar);
  if (!state) return;
  state->scriptPresses.push_back(ScriptPress{button, std::move(path), scriptLine, lineText});
  PostMessageW(bar, kScriptPressMessage, 0, 0);
}

}  // namespace device

// Builds the whole state before touching an existing bar, so a resource that cannot be read leaves
// the owner's old bar in place. The menu belongs to the local state until it moves into the
// window, so both failure paths after loading destroy it by hand.
BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  using namespace device;
  if (!info || !IsWindow(info->hwndParent)) return FALSE;
  // Cleared first, so a caller whose call fails from here on finds null rather than an old handle.
  info->hwndMB = nullptr;
  MenuBarState state;
  state.owner = info->hwndParent;
  bool isMade = (info->dwFlags & SHCMBF_HMENU) ? buttonsFromMenu(*info, state) : buttonsFromResource(*info, state);
  if (!isMade) {
    DestroyMenu(state.menu);
    return FALSE;
  }
  // A window has one bar: a new one replaces the old.
  if (HWND old = menuBarFor(state.owner)) DestroyWindow(old);
  registerLayerClass(kMenuBarClassName, menuBarProc, nullptr);
  int height = GetSystemMetrics(SM_CYMENU);
  int width = GetSystemMetrics(SM_CXSCREEN);
  // Being a popup, the bar is placed in screen coordinates and has the parent window as its owner:
  // on a screen 320 high, a bar of 26 starts at y = 294.
  HWND bar = CreateWindowExW(0, kMenuBarClassName, u"", WS_POPUP, 0, GetSystemMetrics(SM_CYSCREEN) - height, width,
                             height, state.owner, nullptr, nullptr, nullptr);
  if (!bar) {
    DestroyMenu(state.menu);
    return FALSE;
  }
  // Attached only once the window exists, so messages that arrive during creation find no state;
  // the handlers allow for that. From here forgetBar is what destroys the menu.
  findWindow(bar)->control = std::make_unique<MenuBarState>(std::move(state));
  setMenuBarLabelsReader(menuBarLabels);
  setMenuBarFor(info->hwndParent, bar);
  registerChooseCommand();
  info->hwndMB = bar;
  return TRUE;
}
