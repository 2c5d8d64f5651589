// Speed of the puzzle core: one turn on a full board drawn into a memory surface, and one power
// recomputation of a full board.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "board/tile_frame_table.h"
#include "platform.h"
#include "support/board_canvas.h"

namespace {

// Every square holds something. A server at (0, 0)-(0, 1) feeds a gate cable at (1, 1); the rest of
// column 1 is computers that link to nothing, and columns 2..9 are crossings. Each turn of the gate
// links or cuts all 72 crossings, so every turn redraws 73 cells and the fill covers 72 cells.
Board fullBoard() {
  Board board;
  for (int x = 0; x < Board::Columns; ++x) {
    for (int y = 0; y < Board::Rows; ++y) board.setCellAt(x, y, Cell{x == 1 ? Cell::Left : Cell::ConnectorMask});
  }
  board.setCellAt(0, 0, Cell{0x20});
  board.setCellAt(0, 1, Cell{0x32});
  board.setCellAt(1, 1, Cell{Cell::Right | Cell::Left});
  return board;
}

// A 240 x 320 memory surface and a 24 x 1008 tile strip, as on the smallest screen layout.
class MemoryScreen : public BoardCanvas {
 public:
  MemoryScreen()
      : BoardCanvas(CreateCompatibleBitmap(nullptr, 240, 320), CreateCompatibleBitmap(nullptr, 24, 24 * TileFrameCount),
                    BoardPlacement{0, 44, 24, 24}) {}
};

void turnOnFullBoard(benchmark::State& state) {
  MemoryScreen screen;
  Board board = fullBoard();
  screen.attach(board);
  board.refresh(screen.surface(), RefreshMode::AllCells);
  for (auto _ : state) {
    bool turned = board.rotate(screen.surface(), 1, 1);
    benchmark::DoNotOptimize(turned);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(turnOnFullBoard);

void recomputePowerOfFullBoard(benchmark::State& state) {
  Board board = fullBoard();
  for (auto _ : state) {
    board.recomputePower();
    benchmark::DoNotOptimize(board.cells);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(recomputePowerOfFullBoard);

// The same board after a full-screen refresh: every cell drawn once.
void refreshAllCellsOfFullBoard(benchmark::State& state) {
  MemoryScreen screen;
  Board board = fullBoard();
  screen.attach(board);
  for (auto _ : state) board.refresh(screen.surface(), RefreshMode::AllCells);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(refreshAllCellsOfFullBoard);

}  // namespace
