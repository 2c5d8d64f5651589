// The main window's paint and presentation: the board with its cursor outline and the information
// panel, drawn off screen and copied in one operation, or, right after a puzzle start, animated on the
// screen; the artwork they are drawn with; the panel's pop-up on the square screen.
#include "play/game_window.h"
#include "play/program_module.h"
#include "view/artwork.h"
#include "view/board_frame.h"
#include "view/board_picture.h"
#include "view/info_panel.h"

void GameWindow::loadArtwork() {
  layout = chooseScreenLayout();
  modeIconBitmap = loadArtworkBitmap(resourceModule, layout->modeIconId);
  panelBitmap = loadArtworkBitmap(resourceModule, layout->panelId);
  digitsBitmap = loadArtworkBitmap(resourceModule, layout->digitsId);
  hotspotBitmap = loadArtworkBitmap(resourceModule, layout->hotspotId);
  measureDigits(*layout, digitWidth, digitOffset);
  backgroundBrush = loadBackgroundBrush(resourceModule);
  giveBoardItsTiles(board, resourceModule, *layout);
}

void GameWindow::drawCursorOutline(HDC surface) { drawCursorFrame(surface, board, cursorX, cursorY); }

void GameWindow::drawBoard(HDC surface, bool animate) {
  board.refresh(surface, animate ? RefreshMode::Transition : RefreshMode::AllCells);
  drawCursorOutline(surface);
}

void GameWindow::onPaint() {
  PAINTSTRUCT paint{};
  HDC surface = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  bool isNewBitmap = false;
  HDC memory = animateOnPaint ? nullptr : offScreen.contextFor(surface, width, height, isNewBitmap);
  if (memory != nullptr) {
    // The whole client area is drawn off screen, so the window changes in one copy.
    paintOffScreen(memory, client, isNewBitmap);
    BitBlt(surface, 0, 0, width, height, memory, 0, 0, SRCCOPY);
  } else {
    // The transition is seen as it is drawn, on a background filled under the board too; without an
    // off-screen bitmap the paint draws straight on the window the same way.
    const bool animate = animateOnPaint != 0;
    animateOnPaint = 0;
    FillRect(surface, &client, backgroundBrush);
    drawBoard(surface, animate);
    drawInfoPanel(surface, layout);
  }
  EndPaint(hwnd, &paint);
}

void GameWindow::paintOffScreen(HDC memory, const RECT& client, bool isNewBitmap) {
  // The kept bitmap still holds the last paint: only the cells that changed since are drawn again
  // (turns and starts draw straight on the window, not on it). The background around the board and
  // the panel stand where they stood, unless the bitmap is new or the pop-up covered the board; the
  // background is not filled where the panel is drawn over it right after.
  if (isNewBitmap) boardPicture.isValid = false;
  if (!boardPicture.isValid) {
    const RECT panel = panelArea(*layout, panelBitmap, infoPopupVisible != 0);
    fillAroundBoard(memory, client, board, panel, backgroundBrush);
  }
  board.recomputePower();
  boardPicture.update(memory, board, cursorX, cursorY);
  drawCursorOutline(memory);
  drawInfoPanel(memory, layout);
  if (infoPopupVisible) boardPicture.isValid = false;
}

void GameWindow::drawInfoPanel(HDC surface, const ScreenLayout* screenLayout) {
  const PanelArt art{modeIconBitmap, panelBitmap, digitsBitmap, hotspotBitmap, digitWidth, digitOffset};
  const PanelFigures figures{infoPopupVisible != 0, board.isWrapAround(), currentPuzzle + 1, turnCount};
  drawPanel(surface, *screenLayout, art, figures);
}

bool GameWindow::hitsHotspot(int32_t x, int32_t y) const { return isOnHotspot(*layout, hotspotBitmap, x, y); }

void GameWindow::showInfoPopup() {
  infoPopupVisible = 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  // Setting the timer again restarts it: the five seconds count from the latest show.
  SetTimer(hwnd, infoPopupTimer, infoPopupMs, nullptr);
}

void GameWindow::hideInfoPopup() {
  infoPopupVisible = 0;
  InvalidateRect(hwnd, nullptr, FALSE);
  KillTimer(hwnd, infoPopupTimer);
}
