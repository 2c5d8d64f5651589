// The main window's construction in its fixed order, its teardown, and the menu bar's drop-down menus.
#include "shell/resource_ids.h"
#include "play/game_window.h"
#include "shell/program_module.h"

namespace {


HWND createMainWindow() {
  return CreateWindowExW(0, windowClassName, mainWindowTitle, WS_CAPTION, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instanceHandle, nullptr);
}

}  // namespace

GameWindow::GameWindow() {
  hwnd = createMainWindow();
  prevWndProc = nullptr;
  loadArtwork();
  menuBar = createMenuBar(mainMenuBarId, resourceModule);
  SendMessageW(menuBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  popupMenu = nullptr;
  // The game state starts empty through the members' initialisers: no data file, no progress, an
  // empty board, the cursor and the counters at 0.
  attach();

  SHINITDLGINFO fullScreen{SHIDIM_FLAGS, hwnd, SHIDIF_SIZEDLGFULLSCREEN};
  SHInitDialog(&fullScreen);
  ShowWindow(hwnd, SW_SHOW);

  buildCatalogue();
  if (!hotspotBitmap) DeleteMenu(gamePopup(), viewScoreCommand, MF_BYCOMMAND);
  loadStartupGameFile();
}

GameWindow::~GameWindow() {
  saveSettings();
  gameFile.release();
  offScreen.release();
  // The strip's context goes before the strip it holds.
  DeleteDC(board.tileSource);
  DeleteObject(board.tileStrip);
  DeleteObject(backgroundBrush);
  DeleteObject(hotspotBitmap);
  DeleteObject(digitsBitmap);
  DeleteObject(panelBitmap);
  DeleteObject(modeIconBitmap);
}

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
