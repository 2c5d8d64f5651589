// Fuzz target: a data file loaded as the game loads it, tested for validity, and every puzzle entry it
// holds put on the board, powered and tested for solved.
#include "board/board.h"
#include "files/game_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = fuzz::scratchFolder() / "Fuzz.pdb";
  static const std::u16string path = fuzz::devicePathOf(file);
  fuzz::writeFile(file, data, size);
  GameFile gameFile;
  if (!gameFile.load(path.c_str()) || !gameFile.isValid()) return 0;
  const uint32_t count = gameFile.puzzleCount();
  for (uint32_t index = 0; index <= count; ++index) {
    const PuzzleEntry* entry = gameFile.puzzleEntry(index);
    if (!entry) continue;
    Board board;
    board.loadEntry(*entry);
    board.recomputePower();
    board.isSolved();
  }
  return 0;
}
