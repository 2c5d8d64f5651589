// Tests of the region algebra that clips every drawing operation.
#include <gtest/gtest.h>

#include <random>

#include "platform/gdi/rect_math.h"
#include "platform/gdi/region.h"
#include "support/test_seed.h"

namespace {

using device::Region;

// Every pair of stored rectangles is disjoint and none is empty.
void expectWellFormed(const Region& region) {
  // Compares each pair once, so the work grows with the square of the count. Rectangles that
  // merely touch pass, because right and bottom are exclusive and their intersection is empty.
  const auto& rects = region.rects();
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_FALSE(device::rect::isEmpty(rects[i]));
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_TRUE(device::rect::isEmpty(device::rect::intersection(rects[i], rects[j])));
  }
}

TEST(Region, UnionCountsOverlappingPixelsOnce) {
  // The two large squares share the 5 by 5 pixels from (5, 5) to (9, 9), hence the 25 taken off
  // below. The covered and the zero-width rectangle must leave area and bounds as they are.
  Region region(RECT{0, 0, 10, 10});
  region.add(RECT{5, 5, 15, 15});
  region.add(RECT{2, 2, 4, 4});  // already covered
  region.add(RECT{3, 3, 3, 9});  // empty
  expectWellFormed(region);
  EXPECT_EQ(region.area(), 100 + 100 - 25);
  EXPECT_TRUE(region.contains(14, 14));
  // (14, 4) is inside the bounding box but in neither square, so an answer based on the bounds
  // alone would fail.
  EXPECT_FALSE(region.contains(14, 4));
  EXPECT_FALSE(region.contains(15, 15)) << "right and bottom are exclusive";
  RECT box = region.bounds();
  EXPECT_TRUE(device::rect::equal(box, RECT{0, 0, 15, 15}));
}

TEST(Region, SubtractCutsAHole) {
  Region region(RECT{0, 0, 10, 10});
  region.subtract(RECT{3, 3, 6, 6});
  expectWellFormed(region);
  // The hole takes 3 by 3 pixels out of 100. Its right and bottom edges are exclusive, so (6, 6)
  // stays, and the outer bounds do not change.
  EXPECT_EQ(region.area(), 91);
  EXPECT_FALSE(region.contains(POINT{4, 4}));
  EXPECT_TRUE(region.contains(POINT{6, 6}));
  EXPECT_TRUE(device::rect::equal(region.bounds(), RECT{0, 0, 10, 10}));
  region.subtract(Region(RECT{-5, -5, 20, 20}));
  EXPECT_TRUE(region.isEmpty());
  // With no pixels left, the bounds fall back to the zero rectangle and keep nothing of the former
  // position.
  EXPECT_TRUE(device::rect::equal(region.bounds(), RECT{0, 0, 0, 0}));
}

TEST(Region, IntersectKeepsOnlyTheCommonPixels) {
  Region a = Region::fromRects({{0, 0, 10, 10}, {20, 0, 30, 10}});
  a.intersect(RECT{5, 5, 25, 25});
  // The first square keeps 5..10 in both directions; the second keeps x 20..25 and y 5..10.
  EXPECT_EQ(a, Region::fromRects({{5, 5, 10, 10}, {20, 5, 25, 10}}));
  Region b = Region::fromRects({{0, 0, 4, 4}, {6, 6, 10, 10}});
  b.intersect(Region::fromRects({{2, 2, 8, 8}}));
  expectWellFormed(b);
  // The middle square meets each of the others in 2 by 2 pixels: 4 + 4 = 8.
  EXPECT_EQ(b.area(), 8);
  b.intersect(Region());
  EXPECT_TRUE(b.isEmpty());
}

TEST(Region, OffsetMovesEveryPixel) {
  Region region = Region::fromRects({{0, 0, 2, 2}, {5, 5, 6, 6}});
  region.offset(10, -3);
  // The shift applies to all four edges and may go below zero: y 0..2 moved by -3 becomes -3..-1.
  EXPECT_EQ(region, Region::fromRects({{10, -3, 12, -1}, {15, 2, 16, 3}}));
}

TEST(Region, EqualityIgnoresHowThePixelsAreCut) {
  Region whole(RECT{0, 0, 4, 4});
  Region halves = Region::fromRects({{0, 0, 4, 2}, {0, 2, 4, 4}});
  Region columns = Region::fromRects({{0, 0, 1, 4}, {1, 0, 4, 4}});
  EXPECT_EQ(whole, halves);
  EXPECT_EQ(halves, columns);
  // The first differs in area; the second has the same 16 pixels of area but lies one column to
  // the right.
  EXPECT_FALSE(whole == Region(RECT{0, 0, 4, 3}));
  EXPECT_FALSE(whole == Region(RECT{1, 0, 5, 4}));
}

// Against a pixel map: random unions, subtractions and intersections agree pixel for pixel.
TEST(Region, AgreesWithAPixelMapUnderRandomOperations) {
  const unsigned seed = support::testSeed();
  // Puts the seed into any failure message so that the same sequence can be run again.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  constexpr int kSide = 24;
  auto randomRect = [&] {
    // Coordinates run from -2 to 26, past both sides of the 24-pixel square. The map is shifted by
    // 4 and covers -4..27, so no rectangle or probe reaches outside it.
    std::uniform_int_distribution<int> coordinate(-2, kSide + 2);
    int a = coordinate(random), b = coordinate(random), c = coordinate(random), d = coordinate(random);
    // Sorting the coordinates gives left <= right and top <= bottom. Equal ones are possible, so
    // empty rectangles are tried too.
    return RECT{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
  };
  Region region;
  bool map[kSide + 8][kSide + 8] = {};
  auto inside = [](const RECT& r, int x, int y) { return device::rect::contains(r, x, y); };
  for (int step = 0; step < 200; ++step) {
    RECT r = randomRect();
    int operation = step % 3;
    if (operation == 0) region.add(r);
    if (operation == 1) region.subtract(r);
    // An intersection drops everything outside one rectangle, so it happens in one step of nine
    // (2, 11, 20 and so on); steps such as 5 and 8 change nothing. The pixel map below must use
    // the same condition or the two drift apart.
    if (operation == 2 && step % 9 == 2) region.intersect(r);
    for (int y = -4; y < kSide + 4; ++y)
      for (int x = -4; x < kSide + 4; ++x) {
        bool& pixel = map[y + 4][x + 4];
        if (operation == 0 && inside(r, x, y)) pixel = true;
        if (operation == 1 && inside(r, x, y)) pixel = false;
        if (operation == 2 && step % 9 == 2 && !inside(r, x, y)) pixel = false;
      }
    for (int y = -4; y < kSide + 4; ++y)
      for (int x = -4; x < kSide + 4; ++x) ASSERT_EQ(region.contains(x, y), map[y + 4][x + 4]) << x << "," << y;
    RECT probe = randomRect();
    // Stays true when the probe has no pixels, so `covers` is expected to accept an empty
    // rectangle.
    bool allSet = true;
    for (int y = probe.top; y < probe.bottom; ++y)
      for (int x = probe.left; x < probe.right; ++x) allSet = allSet && map[y + 4][x + 4];
    ASSERT_EQ(region.covers(probe), allSet) << "probe " << probe.left << "," << probe.top << "," << probe.right
                                            << "," << probe.bottom;
  }
  expectWellFormed(region);
}

}  // namespace
