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

// Draws the whole client area through an off-screen bitmap, so the window changes in one copy.
// Without the bitmap or its context it draws straight on the paint surface instead.
template <class Draw>
void drawOffScreen(HDC paintSurface, const RECT& client, Draw&& draw) {
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  HBITMAP bitmap = CreateCompatibleBitmap(paintSurface, width, height);
  HDC memory = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
  if (!memory) {
    DeleteObject(bitmap);
    draw(paintSurface);
    return;
  }
  HGDIOBJ previous = SelectObject(memory, bitmap);
  draw(memory);
  BitBlt(paintSurface, 0, 0, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

}  // namespace

void GameWindow::onPaint() {
  PAINTSTRUCT paint{};
  HDC surface = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  const auto drawWhole = [&](HDC target, bool animate) {
    FillRect(target, &client, backgroundBrush);
    drawBoard(target, animate);
    drawInfoPanel(target, layout);
  };
  if (animateOnPaint) {
    animateOnPaint = 0;
    drawWhole(surface, true);
  } else {
    drawOffScreen(surface, client, [&](HDC memory) { drawWhole(memory, false); });
  }
  EndPaint(hwnd, &paint);
}
