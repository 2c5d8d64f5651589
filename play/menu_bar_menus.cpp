// The drop-down menus of the main window's menu bar, which the catalogue, the Puzzle menu and the
// start-up change.
#include "play/game_window.h"
#include "play/resource_ids.h"

namespace {

// The drop-down menu that the menu bar keeps as the lParam of the button with this command.
HMENU dropDownMenuOf(HWND menuBar, int command) {
  TBBUTTONINFO info{};
  info.cbSize = sizeof(info);
  info.dwMask = TBIF_LPARAM;
  SendMessageW(menuBar, TB_GETBUTTONINFO, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&info));
  return reinterpret_cast<HMENU>(info.lParam);
}

}  // namespace

HMENU GameWindow::gamePopup() { return popupMenu = dropDownMenuOf(menuBar, gameButtonCommand); }

HMENU GameWindow::puzzlePopup() { return popupMenu = dropDownMenuOf(menuBar, puzzleButtonCommand); }
