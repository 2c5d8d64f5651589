// Compile-time checks that the written-out tile frame table follows the rule its frames are drawn by.
#include "board/tile_frame_table.h"

namespace {

constexpr int frameByRule(int index) {
  int connectors = index & 0x0F;
  switch (index >> 4) {
    case 0:
      return connectors;
    case 1:
      return connectors == 0 ? 0 : 15 + connectors;
    case 2:
      return 31 + (connectors & 1);
    default:
      return 33 + (connectors >> 1);
  }
}

constexpr bool tableFollowsRule() {
  for (int index = 0; index < 64; ++index) {
    if (tileFrameTable[index] != frameByRule(index) || tileFrameTable[index] >= TileFrameCount) return false;
  }
  return true;
}

static_assert(tableFollowsRule(), "tile frame table differs from its rule");

}  // namespace
