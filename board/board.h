// The puzzle board: 10 x 9 cells stored column by column, the puzzle's mode and turn limit, the tile
// geometry it is drawn with, and the rules that turn tiles and spread power.
#pragma once

#include <cstdint>

#include "board/cell.h"
#include "board/puzzle_entry.h"
#include "platform.h"

// What a refresh draws after it has recomputed power.
enum class RefreshMode {
  ChangedCells,  // only the cells whose byte the recomputation changed
  AllCells,      // every cell, row by row
  Transition,    // the animation that reveals a newly started puzzle
};

// Whether a cell is drawn with its own picture or as the empty tile.
enum class CellFace : bool { Contents, Blank };

class Board {
 public:
  static constexpr int32_t Columns = 10;
  static constexpr int32_t Rows = 9;
  static constexpr int32_t CellCount = Columns * Rows;

  // Members in this order; the drawing geometry is set once by the screen layout.
  HBITMAP tileStrip = nullptr;  // vertical strip of 42 tile frames
  uint8_t mode = 0;             // wrap-around addressing when (mode & 3) != 0
  uint8_t turnLimit = 0;        // 0: no limit
  Cell cells[CellCount] = {};   // cell (x, y) at index x * 9 + y
  int32_t originX = 0;
  int32_t originY = 0;
  int32_t tileWidth = 0;
  int32_t tileHeight = 0;
  // A memory context with tileStrip selected, kept by whoever loaded the strip, so drawing a cell
  // needs no context of its own. Null: each cell is copied through a context made for it.
  HDC tileSource = nullptr;
  // The animation that a refresh in Transition mode plays, given by the presentation together with the
  // strip (the board draws, but does not know how a new puzzle is revealed). Null: every cell at once.
  void (*transition)(const Board& board, HDC surface) = nullptr;

  // Addressing (board_addressing.cpp). Any 32-bit coordinates: on the board they name a cell; off it
  // they wrap around in wrap-around mode and name the outside cell in standard mode. The outside cell
  // always reads 0, and a write to it is discarded.
  Cell cellAt(int32_t x, int32_t y) const;
  void setCellAt(int32_t x, int32_t y, Cell cell);
  bool isWrapAround() const { return (mode & 3) != 0; }
  void loadEntry(const PuzzleEntry& entry);

  // Rules (board_rules.cpp). The fill hands neighbours on as x + 1, y - 1 and so on without wrapping
  // them, so these take wide coordinates: a step beyond any 32-bit value is still addressed exactly.
  bool connects(int64_t x, int64_t y, int64_t dx, int64_t dy) const;
  void floodPower(int64_t x, int64_t y);
  void recomputePower();
  bool isSolved() const;
  bool rotate(HDC surface, int32_t x, int32_t y);

  // Recomputes power, then draws what the mode asks for (board_refresh.cpp).
  void refresh(HDC surface, RefreshMode kind);

  // Drawing (cell_drawing.cpp): one cell at (originX + x * tileWidth, originY + y * tileHeight), x 0..9, y 0..8.
  void drawCell(HDC surface, int32_t x, int32_t y, CellFace face) const;

 private:
  // The index into `cells` of the cell that (x, y) addresses, or -1 for the outside cell.
  int32_t indexOf(int64_t x, int64_t y) const;
  Cell cellAtWide(int64_t x, int64_t y) const;
  void setCellAtWide(int64_t x, int64_t y, Cell cell);
  // Draws the board cell with this index (0..89); the outside cell (-1) has no place to be drawn.
  void drawCellAtIndex(HDC surface, int32_t index) const;
};
