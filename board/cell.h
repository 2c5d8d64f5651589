// One square of the puzzle board: a byte of four connector bits, a two-bit state and two bits that
// are carried along unread.
#pragma once

#include <cstdint>

struct Cell {
  // Connectors, bits 0-3: one per edge of the square.
  static constexpr uint8_t Up = 1;
  static constexpr uint8_t Right = 2;
  static constexpr uint8_t Down = 4;
  static constexpr uint8_t Left = 8;
  static constexpr uint8_t ConnectorMask = 0x0F;

  // What the square holds, bits 4-5.
  enum State : uint8_t { Unpowered = 0, Powered = 1, ServerTop = 2, ServerBottom = 3 };
  static constexpr uint8_t StateShift = 4;
  static constexpr uint8_t StateMask = 0x30;

  uint8_t byte = 0;

  constexpr uint8_t connectors() const { return byte & ConnectorMask; }
  constexpr State state() const { return static_cast<State>((byte & StateMask) >> StateShift); }
  constexpr bool has(uint8_t connector) const { return (byte & connector) != 0; }

  // Bits 0-5 clear: nothing to turn and nothing to power.
  constexpr bool isEmpty() const { return (byte & (ConnectorMask | StateMask)) == 0; }
  constexpr bool isServer() const { return state() == ServerTop || state() == ServerBottom; }
  constexpr bool isPiece() const { return !isServer(); }
  // A piece with exactly one connector.
  constexpr bool isComputer() const {
    uint8_t set = connectors();
    return isPiece() && set != 0 && (set & (set - 1)) == 0;
  }

  // The same square with another state or connector set; every other bit stays as it was.
  constexpr Cell withState(State state) const {
    return Cell{static_cast<uint8_t>((byte & ~StateMask) | (state << StateShift))};
  }
  constexpr Cell withConnectors(uint8_t set) const {
    return Cell{static_cast<uint8_t>((byte & ~ConnectorMask) | (set & ConnectorMask))};
  }

  // A quarter turn anticlockwise: Up becomes Left, Right becomes Up, Down becomes Right, Left becomes
  // Down. Bits 4-7 stay.
  constexpr Cell rotated() const {
    uint8_t set = connectors();
    return withConnectors(static_cast<uint8_t>((set >> 1) | ((set & Up) << 3)));
  }

  friend constexpr bool operator==(Cell, Cell) = default;
};

static_assert(sizeof(Cell) == 1, "a cell is stored as one byte");
