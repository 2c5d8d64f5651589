// Tests of the cell byte: the quarter turn, what a square holds, and the bits that stay untouched.
#include "board/cell.h"

#include <gtest/gtest.h>

namespace {

// Only bits 0-3 turn: each bit moves down one place and bit 0 wraps round to bit 3. So 0x03
// becomes 0x09, and 0x7A becomes 0x75 with its high half left alone.
TEST(Cell, QuarterTurnMovesEveryConnectorAnticlockwise) {
  struct Case {
    uint8_t before;
    uint8_t after;
  };
  const Case cases[] = {
      {0x01, 0x08}, {0x02, 0x01}, {0x04, 0x02}, {0x08, 0x04}, {0x03, 0x09},
      {0x05, 0x0A}, {0x0F, 0x0F}, {0x11, 0x18}, {0xC3, 0xC9}, {0x7A, 0x75},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cell{c.before}.rotated().byte, c.after) << std::hex << "turning 0x" << int(c.before);
  }
}

TEST(Cell, FourTurnsGiveBackEveryByte) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    Cell cell{static_cast<uint8_t>(byte)};
    EXPECT_EQ(cell.rotated().rotated().rotated().rotated(), cell) << byte;
    EXPECT_EQ(cell.rotated().byte & 0xF0, byte & 0xF0) << "bits 4-7 of " << byte;
  }
}

TEST(Cell, WhatASquareHolds) {
  struct Case {
    uint8_t byte;
    bool empty;
    bool server;
    bool computer;
  };
  // Bits 6 and 7 never count, so 0xC0 is still empty, while 0x10 isn't, although it has no
  // connectors. Bit 5 marks a server; a computer has exactly one connector and no bit 5.
  const Case cases[] = {
      {0x00, true, false, false}, {0x40, true, false, false},  {0xC0, true, false, false},  {0x01, false, false, true},
      {0x18, false, false, true}, {0x03, false, false, false}, {0x10, false, false, false}, {0x20, false, true, false},
      {0x21, false, true, false}, {0x38, false, true, false},  {0x84, false, false, true},  {0x1F, false, false, false},
  };
  for (const Case& c : cases) {
    Cell cell{c.byte};
    EXPECT_EQ(cell.isEmpty(), c.empty) << int(c.byte);
    EXPECT_EQ(cell.isServer(), c.server) << int(c.byte);
    EXPECT_EQ(cell.isComputer(), c.computer) << int(c.byte);
  }
}

TEST(Cell, StateChangesKeepConnectorsAndHighBits) {
  EXPECT_EQ(Cell{0xC5}.withState(Cell::Powered).byte, 0xD5);
  EXPECT_EQ(Cell{0xD5}.withState(Cell::Unpowered).byte, 0xC5);
  // The connectors are replaced, not merged: the low half F becomes 1.
  EXPECT_EQ(Cell{0xEF}.withConnectors(Cell::Up).byte, 0xE1);
  EXPECT_EQ(Cell{0x35}.state(), Cell::ServerBottom);
}

}  // namespace
