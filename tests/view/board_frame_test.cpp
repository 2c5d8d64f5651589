// Tests of the background's pieces: the band that a later drawing covers is left out of a piece, and
// nothing else is.
#include <gtest/gtest.h>

#include "view/board_frame.h"

namespace {

TEST(WithoutBand, OnlyAWholeBandOffOneSideIsLeftOut) {
  struct Case {
    const char* name;
    RECT cover;
    RECT left;
  };
  const RECT piece{0, 0, 10, 10};
  const Case cases[] = {
      {"top band", {0, -5, 10, 3}, {0, 3, 10, 10}},
      {"bottom band, wider than the piece", {-1, 6, 12, 20}, {0, 0, 10, 6}},
      {"left band", {-2, 0, 4, 10}, {4, 0, 10, 10}},
      {"right band", {7, -1, 10, 10}, {0, 0, 7, 10}},
      {"all of it", {0, 0, 10, 10}, {0, 10, 10, 10}},
      {"a band through the middle", {0, 4, 10, 6}, piece},
      {"not the whole width", {1, 0, 10, 5}, piece},
      {"a corner", {5, 5, 20, 20}, piece},
      {"just below", {0, 10, 10, 20}, piece},
      {"just right", {10, 0, 20, 10}, piece},
      {"nothing", {0, 0, 0, 0}, piece},
  };
  for (const Case& c : cases) {
    const RECT left = withoutBand(piece, c.cover);
    EXPECT_EQ(left.left, c.left.left) << c.name;
    EXPECT_EQ(left.top, c.left.top) << c.name;
    EXPECT_EQ(left.right, c.left.right) << c.name;
    EXPECT_EQ(left.bottom, c.left.bottom) << c.name;
  }
}

}  // namespace
