// The main window's paint: the board with its cursor outline and the information panel, drawn
// off-screen and copied in one operation, or, right after a puzzle start, animated on the screen.
#include "play/game_window.h"

void GameWindow::drawCursorOutline(HDC surface) {
  const int32_t left = board.originX + board.tileWidth * static_cast<int32_t>(cursorX);
  const int32_t top = board.originY + board.tileHeight * static_cast<int32_t>(cursorY);
  SelectObject(surface, GetStockObject(WHITE_PEN));
  SelectObject(surface, GetStockObject(HOLLOW_BRUSH));
  // One pixel in from the tile's left and top edges, two from its right and bottom edges.
  Rectangle(surface, left + 1, top + 1, left + board.tileWidth - 2, top + board.tileHeight - 2);
}

void GameWindow::drawBoard(HDC surface, bool animate) {
  board.refresh(surface, animate ? RefreshMode::Transition : RefreshMode::AllCells);
  drawCursorOutline(surface);
}

namespace {

// The part of the client area that the board's cells cover, or an empty rectangle when there is no
// tile strip to draw them with.
RECT boardArea(const Board& board) {
  if (board.tileStrip == nullptr || board.tileWidth <= 0 || board.tileHeight <= 0) return RECT{0, 0, 0, 0};
  return RECT{board.originX, board.originY, board.originX + Board::Columns * board.tileWidth,
              board.originY + Board::Rows * board.tileHeight};
}

void fillIfNotEmpty(HDC surface, const RECT& area, HBRUSH brush) {
  if (area.left < area.right && area.top < area.bottom) FillRect(surface, &area, brush);
}

// Fills the client area except the board's rectangle, which every cell then covers: the background
// is filled once, not a second time under the board.
void fillAround(HDC surface, const RECT& client, const RECT& board, HBRUSH brush) {
  if (board.left >= board.right || board.top >= board.bottom) {
    FillRect(surface, &client, brush);
    return;
  }
  const LONG top = board.top > client.top ? board.top : client.top;
  const LONG bottom = board.bottom < client.bottom ? board.bottom : client.bottom;
  fillIfNotEmpty(surface, RECT{client.left, client.top, client.right, top}, brush);
  fillIfNotEmpty(surface, RECT{client.left, bottom, client.right, client.bottom}, brush);
  fillIfNotEmpty(surface, RECT{client.left, top, board.left, bottom}, brush);
  fillIfNotEmpty(surface, RECT{board.right, top, client.right, bottom}, brush);
}

}  // namespace

void GameWindow::onPaint() {
  PAINTSTRUCT paint{};
  HDC surface = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  HDC memory = animateOnPaint ? nullptr : offScreen.contextFor(surface, width, height);
  if (memory != nullptr) {
    // The whole client area is drawn off screen, so the window changes in one copy.
    fillAround(memory, client, boardArea(board), backgroundBrush);
    drawBoard(memory, false);
    drawInfoPanel(memory, layout);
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
