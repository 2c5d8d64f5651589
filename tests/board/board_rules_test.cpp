// Tests of the rules: the connection test, the spread of power, the solved test and the quarter turn.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <random>
#include <vector>

#include "board/board.h"
#include "board_builder.h"
#include "support/test_seed.h"

namespace {

bool isPowered(const Board& board, int x, int y) { return board.cellAt(x, y).state() == Cell::Powered; }

TEST(BoardConnects, BothConnectorsMustMeetAnUnpoweredNeighbour) {
  Board board = boardWith(StandardMode, {{4, 4, 0x02}, {5, 4, 0x08}, {4, 3, 0x04}, {3, 4, 0x1A}, {4, 5, 0x01}});
  EXPECT_TRUE(board.connects(4, 4, 1, 0));    // Right meets Left
  EXPECT_TRUE(board.connects(5, 4, -1, 0));   // and back
  EXPECT_FALSE(board.connects(4, 3, 0, 1));   // Down meets a cell without Up
  EXPECT_FALSE(board.connects(4, 4, -1, 0));  // no Left on (4, 4)
  EXPECT_FALSE(board.connects(4, 5, 0, -1));  // Up meets a cell without Down
  board.setCellAt(3, 4, Cell{0x1A});
  board.setCellAt(2, 4, Cell{0x02});
  EXPECT_FALSE(board.connects(2, 4, 1, 0));  // a Powered neighbour is never entered
  EXPECT_FALSE(board.connects(4, 4, 1, 1));  // not a step
  EXPECT_FALSE(board.connects(4, 4, 0, 0));
}

TEST(BoardConnects, OffTheBoardEdge) {
  Board standard = boardWith(StandardMode, {{9, 2, 0x02}, {0, 2, 0x08}});
  EXPECT_FALSE(standard.connects(9, 2, 1, 0));
  Board wrapped = boardWith(WrapMode, {{9, 2, 0x02}, {0, 2, 0x08}});
  EXPECT_TRUE(wrapped.connects(9, 2, 1, 0));
  EXPECT_TRUE(wrapped.connects(0, 2, -1, 0));
}

TEST(BoardPower, ServerPowersItsChainAndRecomputationClearsStalePower) {
  // Server at (1, 1)-(1, 2) with Right; a cable to a computer; a stale Powered computer elsewhere.
  Board board = boardWith(StandardMode, {{1, 1, 0x20}, {1, 2, 0x32}, {2, 2, 0x0A}, {3, 2, 0x08}, {7, 7, 0x11}});
  board.recomputePower();
  EXPECT_TRUE(isPowered(board, 2, 2));
  EXPECT_TRUE(isPowered(board, 3, 2));
  EXPECT_EQ(board.cellAt(7, 7).byte, 0x01);
  EXPECT_EQ(board.cellAt(1, 1).byte, 0x20);
  EXPECT_EQ(board.cellAt(1, 2).byte, 0x32);
}

TEST(BoardPower, TopHalfSendsPowerOnlyUpwards) {
  // Bottom half has Right, but a computer with Left beside the top half is not reached.
  Board beside = boardWith(StandardMode, {{4, 4, 0x20}, {4, 5, 0x32}, {5, 4, 0x08}});
  beside.recomputePower();
  EXPECT_FALSE(isPowered(beside, 5, 4));
  // A computer with Down above the top half is powered exactly when the server has Up.
  for (uint8_t bottom : {0x31, 0x3E}) {
    Board above = boardWith(StandardMode, {{4, 4, 0x20}, {4, 5, bottom}, {4, 3, 0x04}});
    above.recomputePower();
    EXPECT_EQ(isPowered(above, 4, 3), (bottom & Cell::Up) != 0) << int(bottom);
  }
}

TEST(BoardPower, WrapAroundCarriesPowerAcrossEveryEdge) {
  // Server in row 8 whose bottom half is row 0; cables leave through the left and top edges.
  Board board = boardWith(WrapMode, {{0, 8, 0x20}, {0, 0, 0x39}, {9, 0, 0x02}, {0, 7, 0x04}});
  board.setCellAt(0, 8, Cell{0x21});  // the file's own top half; loading leaves it as given
  board.recomputePower();
  EXPECT_TRUE(isPowered(board, 9, 0));
  EXPECT_TRUE(isPowered(board, 0, 7));
  Board standard = boardWith(StandardMode, {{0, 7, 0x20}, {0, 8, 0x38}, {9, 8, 0x02}});
  standard.recomputePower();
  EXPECT_FALSE(isPowered(standard, 9, 8));
}

TEST(BoardPower, LongSnakeIsPoweredEndToEnd) {
  // Server at (9, 0)-(9, 1) sending power left; one cable snakes through rows 1..8 (leftwards on odd
  // rows, rightwards on even ones) to a computer at (9, 8). Row 0 is cable that nothing reaches.
  Board board;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 10; ++x) board.setCellAt(x, y, Cell{0x0A});
  board.setCellAt(9, 0, Cell{0x20});
  board.setCellAt(9, 1, Cell{0x38});
  for (int y = 1; y < 9; ++y) {
    if (y % 2 == 1) {
      board.setCellAt(0, y, Cell{0x06});             // Right, Down
      if (y > 1) board.setCellAt(9, y, Cell{0x09});  // Up, Left
    } else {
      board.setCellAt(0, y, Cell{0x03});  // Up, Right
      board.setCellAt(9, y, Cell{static_cast<uint8_t>(y == 8 ? 0x08 : 0x0C)});
    }
  }
  board.recomputePower();
  int powered = 0;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 10; ++x) powered += isPowered(board, x, y);
  EXPECT_EQ(powered, 9 + 7 * 10);
  EXPECT_FALSE(isPowered(board, 4, 0));
  EXPECT_TRUE(board.isSolved());
}

// The pieces linked to some server through matching connector pairs, found without any scan order.
std::vector<bool> reachableFromServers(const Board& board) {
  std::vector<bool> reached(Board::CellCount, false);
  std::deque<std::pair<int, int>> frontier;
  auto enter = [&](int x, int y, int dx, int dy, uint8_t leaving, uint8_t entering) {
    if (!board.cellAt(x, y).has(leaving)) return;
    int nx = x + dx, ny = y + dy;
    if (!board.isWrapAround() && (nx < 0 || nx > 9 || ny < 0 || ny > 8)) return;
    nx = (nx + 10) % 10;
    ny = (ny + 9) % 9;
    Cell next = board.cellAt(nx, ny);
    if (next.isServer() || !next.has(entering) || reached[nx * 9 + ny]) return;
    reached[nx * 9 + ny] = true;
    frontier.emplace_back(nx, ny);
  };
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (board.cellAt(x, y).state() != Cell::ServerTop) continue;
      int by = (y + 1) % 9;
      enter(x, y, 0, -1, Cell::Up, Cell::Down);
      enter(x, by, 1, 0, Cell::Right, Cell::Left);
      enter(x, by, 0, 1, Cell::Down, Cell::Up);
      enter(x, by, -1, 0, Cell::Left, Cell::Right);
    }
  }
  while (!frontier.empty()) {
    auto [x, y] = frontier.front();
    frontier.pop_front();
    enter(x, y, 0, -1, Cell::Up, Cell::Down);
    enter(x, y, 1, 0, Cell::Right, Cell::Left);
    enter(x, y, 0, 1, Cell::Down, Cell::Up);
    enter(x, y, -1, 0, Cell::Left, Cell::Right);
  }
  return reached;
}

// A random board with whole servers (in standard mode never split across the bottom edge), pieces
// with random connectors, stale Powered states and high bits.
Board randomBoard(std::mt19937& random, uint8_t mode) {
  Board board;
  board.mode = mode;
  for (Cell& cell : board.cells) {
    uint8_t connectors = static_cast<uint8_t>(random() % 16);
    uint8_t state = random() % 4 == 0 ? 0x10 : 0x00;
    cell = Cell{static_cast<uint8_t>((random() % 4) << 6 | state | connectors)};
  }
  int servers = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < servers; ++i) {
    int x = static_cast<int>(random() % 10);
    int y = static_cast<int>(random() % (mode ? 9 : 8));
    uint8_t connectors = static_cast<uint8_t>(random() % 16);
    board.setCellAt(x, y + 1, Cell{static_cast<uint8_t>(0x30 | connectors)});
    board.setCellAt(x, y, Cell{static_cast<uint8_t>(0x20 | (connectors & Cell::Up))});
  }
  return board;
}

TEST(BoardPower, PowerReachesExactlyThePiecesLinkedToAServerInAnyScanOrder) {
  const unsigned seed = support::testSeed();
  std::mt19937 random(seed);
  for (int round = 0; round < 400; ++round) {
    uint8_t mode = round % 2 ? WrapMode : StandardMode;
    Board board = randomBoard(random, mode);
    Board before = board;
    board.recomputePower();
    std::vector<bool> expected = reachableFromServers(before);
    for (int i = 0; i < Board::CellCount; ++i) {
      Cell was = before.cells[i], now = board.cells[i];
      if (was.isServer()) {
        ASSERT_EQ(now, was) << "server changed, seed " << seed << " round " << round;
        continue;
      }
      ASSERT_EQ(now.state() == Cell::Powered, expected[i]) << "cell " << i << " seed " << seed << " round " << round;
      ASSERT_EQ(now.byte & 0xCF, was.byte & 0xCF) << "cell " << i << " seed " << seed;
    }
  }
}

TEST(BoardPower, TwoServersGiveTheSameResultWhicheverReachesANetworkFirst) {
  // A loop of cable that server A (scanned first) and server B both reach, and a computer that only
  // B reaches. Either server alone powers the loop; together they power the union.
  const PlacedCell loop[] = {{2, 2, 0x0C}, {2, 3, 0x05}, {2, 4, 0x0B}, {3, 4, 0x08}};
  const PlacedCell serverA[] = {{1, 1, 0x20}, {1, 2, 0x32}};
  const PlacedCell serverB[] = {{1, 5, 0x21}, {1, 6, 0x33}, {2, 6, 0x08}, {1, 4, 0x06}};
  auto build = [&](bool withA, bool withB) {
    Board board;
    for (const PlacedCell& c : loop) board.setCellAt(c.x, c.y, Cell{c.byte});
    if (withA)
      for (const PlacedCell& c : serverA) board.setCellAt(c.x, c.y, Cell{c.byte});
    if (withB)
      for (const PlacedCell& c : serverB) board.setCellAt(c.x, c.y, Cell{c.byte});
    board.recomputePower();
    return board;
  };
  Board both = build(true, true), onlyA = build(true, false), onlyB = build(false, true);
  for (const PlacedCell& c : loop) {
    EXPECT_TRUE(isPowered(both, c.x, c.y)) << c.x << "," << c.y;
    EXPECT_TRUE(isPowered(onlyA, c.x, c.y)) << c.x << "," << c.y;
    EXPECT_TRUE(isPowered(onlyB, c.x, c.y)) << c.x << "," << c.y;
  }
  EXPECT_TRUE(isPowered(both, 2, 6));
  EXPECT_TRUE(isPowered(onlyB, 2, 6));
}

TEST(BoardSolved, OnlyComputersCount) {
  struct Case {
    const char* what;
    std::initializer_list<PlacedCell> cells;
    bool solved;
  };
  const Case cases[] = {
      {"empty board", {}, true},
      {"cables only, unpowered", {{0, 0, 0x0A}, {5, 5, 0x0F}}, true},
      {"powered computers, unpowered cables", {{0, 0, 0x11}, {1, 0, 0x14}, {5, 5, 0x0A}}, true},
      {"one unpowered computer", {{0, 0, 0x11}, {8, 8, 0x08}}, false},
      {"unpowered computer with high bits", {{8, 8, 0xC2}}, false},
      {"server halves with one connector are no computers", {{3, 3, 0x21}, {3, 4, 0x31}}, true},
  };
  for (const Case& c : cases) {
    Board board;
    for (const PlacedCell& cell : c.cells) board.setCellAt(cell.x, cell.y, Cell{cell.byte});
    EXPECT_EQ(board.isSolved(), c.solved) << c.what;
  }
}

TEST(BoardSolved, ReadsTheStatesAsTheyStandWithoutRecomputing) {
  Board board = boardWith(StandardMode, {{1, 1, 0x20}, {1, 2, 0x32}, {2, 2, 0x08}});
  EXPECT_FALSE(board.isSolved());
  board.recomputePower();
  EXPECT_TRUE(board.isSolved());
}

TEST(BoardRotate, PiecesTurnAndPowerFollows) {
  // Server (1, 1)-(1, 2) with Right; (2, 2) a computer facing it, powered after the first refresh.
  Board board = boardWith(StandardMode, {{1, 1, 0x20}, {1, 2, 0x32}, {2, 2, 0x08}});
  board.recomputePower();
  ASSERT_EQ(board.cellAt(2, 2).byte, 0x18);
  EXPECT_TRUE(board.rotate(nullptr, 2, 2));
  EXPECT_EQ(board.cellAt(2, 2).byte, 0x04);  // turned to Down, and no longer linked
  for (int turn = 0; turn < 3; ++turn) EXPECT_TRUE(board.rotate(nullptr, 2, 2));
  EXPECT_EQ(board.cellAt(2, 2).byte, 0x18);  // back to Left, powered again
}

TEST(BoardRotate, EmptySquaresDoNotTurnAndRecomputeNothing) {
  for (uint8_t empty : {0x00, 0x40, 0xC0}) {
    Board board = boardWith(StandardMode, {{4, 4, empty}, {7, 7, 0x11}});
    EXPECT_FALSE(board.rotate(nullptr, 4, 4));
    EXPECT_EQ(board.cellAt(4, 4).byte, empty);
    EXPECT_EQ(board.cellAt(7, 7).byte, 0x11) << "a stale Powered state shows that nothing was recomputed";
  }
}

TEST(BoardRotate, ServersTurnAsOneFromEitherHalf) {
  struct Case {
    uint8_t top, bottom;
    int turnedRow;
    uint8_t topAfter, bottomAfter;
  };
  const Case cases[] = {
      {0x20, 0x3A, 3, 0x21, 0x35},
      {0x20, 0x3A, 4, 0x21, 0x35},
      {0xE1, 0x75, 3, 0xE0, 0x7A},  // high bits of both halves stay
      {0x21, 0x33, 4, 0x21, 0x39},
  };
  for (const Case& c : cases) {
    Board board;
    board.setCellAt(6, 3, Cell{c.top});
    board.setCellAt(6, 4, Cell{c.bottom});
    EXPECT_TRUE(board.rotate(nullptr, 6, c.turnedRow));
    EXPECT_EQ(board.cellAt(6, 3).byte, c.topAfter) << std::hex << int(c.top) << "/" << int(c.bottom);
    EXPECT_EQ(board.cellAt(6, 4).byte, c.bottomAfter) << std::hex << int(c.top) << "/" << int(c.bottom);
  }
}

TEST(BoardRotate, ServerSplitAcrossTheEdgesInWrapMode) {
  Board board = boardWith(WrapMode, {{5, 8, 0x20}, {5, 0, 0x3A}});
  EXPECT_TRUE(board.rotate(nullptr, 5, 0));
  EXPECT_EQ(board.cellAt(5, 0).byte, 0x35);
  EXPECT_EQ(board.cellAt(5, 8).byte, 0x21);
  // In standard mode the bottom half in row 0 has only the outside cell above it.
  Board standard = boardWith(StandardMode, {{5, 8, 0x20}, {5, 0, 0x3A}});
  EXPECT_TRUE(standard.rotate(nullptr, 5, 0));
  EXPECT_EQ(standard.cellAt(5, 0).byte, 0x35);
  EXPECT_EQ(standard.cellAt(5, 8).byte, 0x20);
}

TEST(BoardRotate, PoweredPieceStaysPoweredOnlyWhileLinked) {
  // A cross cable stays linked whichever way it turns; a straight one does not.
  Board board = boardWith(StandardMode, {{1, 1, 0x20}, {1, 2, 0x32}, {2, 2, 0x1F}, {3, 2, 0x08}});
  board.recomputePower();
  EXPECT_TRUE(board.rotate(nullptr, 2, 2));
  EXPECT_EQ(board.cellAt(2, 2).byte, 0x1F);
  EXPECT_EQ(board.cellAt(3, 2).byte, 0x18);
  board.setCellAt(2, 2, Cell{0x1A});
  EXPECT_TRUE(board.rotate(nullptr, 2, 2));
  EXPECT_EQ(board.cellAt(2, 2).byte, 0x05);
  EXPECT_EQ(board.cellAt(3, 2).byte, 0x08);
}

}  // namespace
