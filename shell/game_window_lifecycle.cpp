// The main window's construction in its fixed order, and its teardown.
#include "play/game_window.h"
#include "play/program_module.h"
#include "play/resource_ids.h"
#include "view/artwork.h"

namespace {

HWND createMainWindow() {
  return CreateWindowExW(0, windowClassName, mainWindowTitle, WS_CAPTION, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, nullptr, nullptr, instanceHandle, nullptr);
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
  takeTilesFromBoard(board);
  DeleteObject(backgroundBrush);
  DeleteObject(hotspotBitmap);
  DeleteObject(digitsBitmap);
  DeleteObject(panelBitmap);
  DeleteObject(modeIconBitmap);
}
