// The game flow: starting a puzzle, a turn with the turn limit, the solved flow, and the cursor.
#include <string>
#include <string_view>

#include "play/game_window.h"
#include "play/html_page_window.h"
#include "play/resource_ids.h"
#include "view/sweep_patterns.h"

namespace {

constexpr uint32_t startCursorX = 5;
constexpr uint32_t startCursorY = 4;
constexpr uint32_t tutorialPuzzles = 4;

// The file name of a path: the text after its last backslash, or the whole text.
std::u16string_view fileNameOf(const PathBuffer& path) {
  std::u16string_view text(path.chars, static_cast<size_t>(path.length));
  const size_t backslash = text.rfind(u'\\');
  return backslash == std::u16string_view::npos ? text : text.substr(backslash + 1);
}

// Draws on the window outside a paint, through a context taken for the action.
template <class Draw>
void drawOnWindow(HWND window, Draw&& draw) {
  HDC surface = GetDC(window);
  draw(surface);
  ReleaseDC(window, surface);
}

}  // namespace

bool GameWindow::startPuzzle(uint32_t index) {
  if (!gameFile.data || index >= gameFile.puzzleCount()) return false;
  const PuzzleEntry* entry = gameFile.puzzleEntry(index);
  if (!entry) return false;
  turnCount = 0;
  cursorX = startCursorX;
  cursorY = startCursorY;
  currentPuzzle = index;
  transitionIndex = static_cast<int32_t>(Random() & 0x0F);
  board.loadEntry(*entry);

  // The paint that this asks for plays the transition before the start goes on.
  animateOnPaint = 1;
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);

  progress.savedIndex = index;
  progress.save(dataPath);
  if (!progress.isSolved(index)) {
    if (const int page = tutorialPageFor(index)) {
      HtmlPageWindow tutorial(hwnd, page);
      tutorial.runModal();
      tutorial.destroy();
    }
  }
  return true;
}

int GameWindow::tutorialPageFor(uint32_t index) const {
  const std::u16string_view name = fileNameOf(dataPath);
  const std::u16string nameText(name);
  const bool isStandardFile =
      _wcsicmp(nameText.c_str(), u"Cablora.pdb") == 0 || _wcsicmp(nameText.c_str(), u"Cablora01.PDB") == 0;
  return isStandardFile && index < tutorialPuzzles ? firstTutorialPage + static_cast<int>(index) : 0;
}

void GameWindow::turnAt(int32_t x, int32_t y) {
  if (board.isSolved()) return;
  bool hasTurned = false;
  drawOnWindow(hwnd, [&](HDC surface) { hasTurned = board.rotate(surface, x, y); });
  if (!hasTurned) return;
  ++turnCount;
  drawOnWindow(hwnd, [&](HDC surface) { drawInfoPanel(surface, layout); });

  if (board.isSolved()) {
    markSolved(currentPuzzle);
    if (currentPuzzle + 1 == gameFile.puzzleCount()) {
      showMessage(finalPuzzleText, MB_OK);
    } else if (showMessage(moveOnText, MB_YESNO) == IDYES) {
      startPuzzle(currentPuzzle + 1);
    }
    return;
  }
  if (board.turnLimit != 0 && turnCount > board.turnLimit) {
    showMessage(outOfTurnsText, MB_OK);
    startPuzzle(currentPuzzle);
  }
}

void GameWindow::moveCursorBy(int32_t dx, int32_t dy) {
  // Unsigned, so a step left of column 0 or above row 0 lands far beyond the board.
  const uint32_t nextX = cursorX + static_cast<uint32_t>(dx);
  const uint32_t nextY = cursorY + static_cast<uint32_t>(dy);
  if (nextX >= static_cast<uint32_t>(Board::Columns) || nextY >= static_cast<uint32_t>(Board::Rows)) return;
  drawOnWindow(hwnd, [&](HDC surface) {
    board.drawCell(surface, static_cast<int32_t>(cursorX), static_cast<int32_t>(cursorY), CellFace::Contents);
    cursorX = nextX;
    cursorY = nextY;
    board.drawCell(surface, static_cast<int32_t>(cursorX), static_cast<int32_t>(cursorY), CellFace::Contents);
    drawCursorOutline(surface);
  });
}

void GameWindow::redrawCursor() {
  drawOnWindow(hwnd, [&](HDC surface) {
    board.drawCell(surface, static_cast<int32_t>(cursorX), static_cast<int32_t>(cursorY), CellFace::Contents);
    drawCursorOutline(surface);
  });
}
