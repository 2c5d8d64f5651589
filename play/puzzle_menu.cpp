// The Puzzle menu: one item per puzzle, check marks on solved ones, and blocks of ten that open once
// five puzzles of the block before are solved.
#include <string>

#include "play/game_window.h"
#include "play/resource_ids.h"

namespace {

constexpr uint32_t blockSize = 10;
constexpr uint32_t solvesToOpenNextBlock = 5;

uint32_t solvedInBlock(const ProgressRecord& progress, uint32_t block) {
  uint32_t solved = 0;
  for (uint32_t i = block * blockSize; i < (block + 1) * blockSize; ++i) solved += progress.isSolved(i) ? 1 : 0;
  return solved;
}

// Block 0 is always open; block k opens when five of block k - 1 are solved.
bool isBlockOpen(const ProgressRecord& progress, uint32_t block) {
  return block == 0 || solvedInBlock(progress, block - 1) >= solvesToOpenNextBlock;
}

std::u16string puzzleLabel(uint32_t index) {
  const std::string number = std::to_string(index + 1);
  return u"Puzzle " + std::u16string(number.begin(), number.end());
}

}  // namespace

void GameWindow::onDataFileLoaded() {
  progress.load(dataPath);
  startPuzzle(progress.savedIndex);
  buildPuzzleMenu();
}

void GameWindow::buildPuzzleMenu() {
  HMENU menu = puzzlePopup();
  if (progress.isSolved(0)) CheckMenuItem(menu, firstPuzzleCommand, MF_BYCOMMAND | MF_CHECKED);
  const uint32_t count = gameFile.puzzleCount();
  for (uint32_t i = 1; i < count; ++i) {
    UINT flags = MF_STRING;
    if (progress.isSolved(i)) flags |= MF_CHECKED;
    if (!isBlockOpen(progress, i / blockSize)) flags |= MF_GRAYED;
    AppendMenuW(menu, flags, firstPuzzleCommand + i, puzzleLabel(i).c_str());
  }
}

void GameWindow::rebuildPuzzleMenu() {
  HMENU menu = puzzlePopup();
  for (int items = GetMenuItemCount(menu); items > 1; --items) DeleteMenu(menu, 1, MF_BYPOSITION);
  CheckMenuItem(menu, firstPuzzleCommand, MF_BYCOMMAND | MF_UNCHECKED);
  buildPuzzleMenu();
}

void GameWindow::markSolved(uint32_t index) {
  progress.savedIndex = index;
  progress.markSolved(index);
  progress.save(dataPath);

  HMENU menu = puzzlePopup();
  CheckMenuItem(menu, firstPuzzleCommand + index, MF_BYCOMMAND | MF_CHECKED);
  const uint32_t block = index / blockSize;
  if (solvedInBlock(progress, block) < solvesToOpenNextBlock) return;
  const uint32_t next = (block + 1) * blockSize;
  for (uint32_t i = next; i < next + blockSize; ++i)
    EnableMenuItem(menu, firstPuzzleCommand + i, MF_BYCOMMAND | MF_ENABLED);
}
