// The mapping from a cell's low six bits (state * 16 + connector set) to its frame in the tile strip.
#pragma once

#include <cstdint>

#include "board/cell.h"

inline constexpr int TileFrameCount = 42;

// Unpowered pieces use frames 0..15 by connector set, powered ones 16..30 (a powered square without
// connectors is the empty tile), the top half of a server 31 or 32 by its Up bit, and the bottom half
// 33..40 by its Right, Down and Left bits.
inline constexpr uint8_t tileFrameTable[64] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  // Unpowered
    0,  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,  // Powered
    31, 32, 31, 32, 31, 32, 31, 32, 31, 32, 31, 32, 31, 32, 31, 32,  // ServerTop
    33, 33, 34, 34, 35, 35, 36, 36, 37, 37, 38, 38, 39, 39, 40, 40,  // ServerBottom
};

// The frame that shows a cell: its state and connectors pick it, bits 6-7 never change its picture.
constexpr uint8_t tileFrameOf(Cell cell) { return tileFrameTable[cell.byte & (Cell::StateMask | Cell::ConnectorMask)]; }
