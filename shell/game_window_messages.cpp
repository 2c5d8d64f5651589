// The main window's message table: paints, keys, taps, timers and menu commands.
#include "play/game_window.h"
#include "play/program_module.h"
#include "play/resource_ids.h"

namespace {

// The page that offers more puzzle data files; fixed when the program is built.
constexpr const char16_t* downloadPageAddress = CABLORA_DOWNLOAD_PAGE_ADDRESS;

void openDownloadPage() {
  SHELLEXECUTEINFO request{};
  request.cbSize = sizeof(request);
  request.lpFile = downloadPageAddress;
  request.nShow = SW_SHOW;
  ShellExecuteEx(&request);
}

}  // namespace

LRESULT GameWindow::handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
    case WM_PAINT:
      onPaint();
      break;
    case WM_ERASEBKGND:
      // Every paint covers the whole client area itself.
      return 1;
    case WM_KEYDOWN:
      onKey(wParam);
      break;
    case WM_COMMAND:
      onCommand(wParam);
      break;
    case WM_TIMER:
      hideInfoPopup();
      break;
    case WM_LBUTTONDOWN:
      onTap(LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam)));
      break;
  }
  return defaultProc(record);
}

void GameWindow::onKey(WPARAM key) {
  switch (key) {
    case VK_RETURN:
      turnAt(static_cast<int32_t>(cursorX), static_cast<int32_t>(cursorY));
      redrawCursor();
      break;
    case VK_LEFT:
      moveCursorBy(-1, 0);
      break;
    case VK_UP:
      moveCursorBy(0, -1);
      break;
    case VK_RIGHT:
      moveCursorBy(1, 0);
      break;
    case VK_DOWN:
      moveCursorBy(0, 1);
      break;
  }
}

void GameWindow::onTap(uint32_t x, uint32_t y) {
  if (hitsHotspot(static_cast<int32_t>(x), static_cast<int32_t>(y))) showInfoPopup();
  // Without a tile strip there is no board to hit.
  if (board.tileWidth <= 0 || board.tileHeight <= 0) return;
  // Divisions that truncate toward zero: a tap up to a tile's width left of or above the board's
  // origin still lands in column or row 0.
  const int32_t column = (static_cast<int32_t>(x) - board.originX) / board.tileWidth;
  const int32_t row = (static_cast<int32_t>(y) - board.originY) / board.tileHeight;
  if (column >= 0 && row >= 0 && column < Board::Columns && row < Board::Rows) turnAt(column, row);
}

void GameWindow::onCommand(WPARAM command) {
  if (command >= firstPuzzleCommand && command <= lastPuzzleCommand) {
    startPuzzle(static_cast<uint32_t>(command - firstPuzzleCommand));
  }
  if (command >= firstCatalogueCommand && command <= lastCatalogueCommand) {
    if (!switchGameFile(static_cast<UINT>(command), false) && showMessage(noDataFileText, MB_OK) == IDOK) {
      PostMessageW(hwnd, WM_COMMAND, exitCommand, 0);
    }
  }
  switch (LOWORD(command)) {
    case exitCommand:
      DestroyWindow(hwnd);
      break;
    case aboutCommand:
      showAbout();
      break;
    case viewScoreCommand:
      showInfoPopup();
      break;
    case downloadCommand:
      openDownloadPage();
      break;
  }
}
