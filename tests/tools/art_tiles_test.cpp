// Tests of the two committed tile strips: frame geometry, and that cables meet across tile edges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/art_decoded_image.h"

namespace {

using art_test::DecodedImage;

// Checks both tile strips mostly by comparing frames with one another. A TileStrip decodes one
// strip and cuts it into frames, and crossing() reduces a frame's edge to the pixels that differ
// from empty frame 0; the cable and server tests work on these crossings. framesWithEdges() says
// which connectors a frame should show, as a mask of these Side bits, so that Up and Down together
// make 5. Tests that read pixels first assert that the strip has a width, because at() has nothing
// to read after a failed decode.
enum Side { Up = 1, Right = 2, Down = 4, Left = 8 };
constexpr std::array<Side, 4> sides = {Up, Right, Down, Left};

struct StripCase {
  std::string name;
  int tileWidth;
  int tileHeight;
};

const std::vector<StripCase> strips = {{"tiles24.gif", 24, 24}, {"tiles23.gif", 23, 20}};

class TileStrip {
 public:
  explicit TileStrip(const StripCase& strip)
      : image_(art_test::decodeArt(strip.name)), w_(strip.tileWidth), h_(strip.tileHeight) {}

  const DecodedImage& image() const { return image_; }
  // Frames lie one below another: row 5 of frame 2 in a strip of 20-pixel tiles is image row 45.
  std::uint32_t at(int frame, int x, int y) const { return image_.at(x, frame * h_ + y); }

  std::vector<std::uint32_t> frame(int index) const {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        pixels.push_back(at(index, x, y));
      }
    }
    return pixels;
  }

  int edgeLength(Side side) const { return side == Up || side == Down ? w_ : h_; }

  // Positions run left to right on the upper and lower edge and top to bottom on the other two, so
  // equal positions on the facing edges of two neighbours touch.
  std::uint32_t edgePixel(int index, Side side, int position) const {
    switch (side) {
      case Up: return at(index, position, 0);
      case Down: return at(index, position, h_ - 1);
      case Left: return at(index, 0, position);
      case Right: return at(index, w_ - 1, position);
    }
    return 0;
  }

  // What crosses an edge: the positions along it where the frame differs from the empty tile,
  // with their colours. Two tiles join when one's crossing equals its neighbour's on the facing edge.
  std::vector<std::pair<int, std::uint32_t>> crossing(int index, Side side) const {
    std::vector<std::pair<int, std::uint32_t>> found;
    for (int position = 0; position < edgeLength(side); ++position) {
      std::uint32_t pixel = edgePixel(index, side, position);
      // The comparison is with the same spot of the empty tile, not with one background colour, so
      // a pattern or border drawn on the empty tile does not count as a crossing.
      if (pixel != edgePixel(0, side, position)) {
        found.emplace_back(position, pixel);
      }
    }
    return found;
  }

 private:
  DecodedImage image_;
  int w_;
  int h_;
};

using Crossing = std::vector<std::pair<int, std::uint32_t>>;

// The connectors a frame shows on its edges; the server's halves also "connect" to each other.
struct FrameEdges {
  int frame;
  int connectors;
  bool isPowered;
};

// Lists frames 1 to 30 and 32 to 40. The empty tile, 0 and 41, and the server top without a
// connector, 31, are left out; tests that need those name them directly.
std::vector<FrameEdges> framesWithEdges() {
  std::vector<FrameEdges> frames;
  for (int c = 1; c <= 15; ++c) {
    // A connector set is itself the number of its unpowered frame, and the powered one lies 15
    // further on: Right and Left make 10, so frames 10 and 25.
    frames.push_back({c, c, false});
    frames.push_back({15 + c, c, true});
  }
  frames.push_back({32, Up, true});
  for (int bits = 0; bits < 8; ++bits) {
    // The lower server half has the other half above it, so its mask never contains Up. Bits 5
    // become 10, Right and Left, at frame 38.
    frames.push_back({33 + bits, bits << 1, true});
  }
  return frames;
}

TEST(ArtTilesTest, StripsHave42FramesOfTheTileSize) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    DecodedImage image = art_test::decodeArt(strip.name);
    EXPECT_EQ(image.width, strip.tileWidth);
    EXPECT_EQ(image.height, strip.tileHeight * 42);
  }
}

TEST(ArtTilesTest, LastFrameIsTheEmptyTileAndEveryOtherFrameDiffers) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    TileStrip tiles(strip);
    ASSERT_GT(tiles.image().width, 0);
    EXPECT_EQ(tiles.frame(41), tiles.frame(0));
    // Frame 41 equals frame 0 and would fail here, so the pairs come from frames 0 to 40 only.
    for (int a = 0; a < 41; ++a) {
      for (int b = a + 1; b < 41; ++b) {
        EXPECT_NE(tiles.frame(a), tiles.frame(b)) << "frames " << a << " and " << b;
      }
    }
  }
}

TEST(ArtTilesTest, CablesCrossExactlyTheEdgesOfTheirConnectors) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    TileStrip tiles(strip);
    ASSERT_GT(tiles.image().width, 0);
    for (const FrameEdges& frame : framesWithEdges()) {
      for (Side side : sides) {
        // The seam between the server halves differs from the empty tile too, though it is no
        // connector: on the upper edge of frames 33 to 40 and the lower edge of 32.
        bool isServerJoint = (frame.frame >= 33 && side == Up) || (frame.frame == 32 && side == Down);
        bool expected = (frame.connectors & side) != 0 || isServerJoint;
        EXPECT_EQ(!tiles.crossing(frame.frame, side).empty(), expected)
            << "frame " << frame.frame << " side " << side;
      }
    }
    // Down is left out because the joint to the lower half crosses that edge.
    for (Side side : {Up, Right, Left}) {
      EXPECT_TRUE(tiles.crossing(31, side).empty()) << "server top without connector, side " << side;
    }
  }
}

TEST(ArtTilesTest, NeighbouringCablesMeetPixelForPixel) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    TileStrip tiles(strip);
    ASSERT_GT(tiles.image().width, 0);
    // Every powered frame (servers included) and every unpowered frame must show the same crossing
    // on a side as every frame of its kind shows on the opposite side.
    std::map<std::pair<bool, int>, Crossing> seen;
    for (const FrameEdges& frame : framesWithEdges()) {
      for (Side side : sides) {
        // Besides empty edges this skips the server's joints, which are not cables and would not
        // match the crossings collected here.
        if ((frame.connectors & side) == 0) {
          continue;
        }
        Crossing here = tiles.crossing(frame.frame, side);
        // emplace stores the first crossing for a kind and side and afterwards returns that stored
        // entry, so every later frame is compared with the first.
        auto entry = seen.emplace(std::make_pair(frame.isPowered, static_cast<int>(side)), here).first;
        EXPECT_EQ(entry->second, here) << "frame " << frame.frame << " side " << side;
      }
    }
    for (bool isPowered : {false, true}) {
      // A key that was never filled would yield an empty crossing here, which the checks below
      // report. References into a std::map survive later insertions, so all four can be held at
      // once.
      const Crossing& up = seen[std::make_pair(isPowered, static_cast<int>(Up))];
      const Crossing& down = seen[std::make_pair(isPowered, static_cast<int>(Down))];
      const Crossing& left = seen[std::make_pair(isPowered, static_cast<int>(Left))];
      const Crossing& right = seen[std::make_pair(isPowered, static_cast<int>(Right))];
      EXPECT_FALSE(up.empty());
      EXPECT_FALSE(left.empty());
      EXPECT_EQ(up, down) << "powered " << isPowered;
      EXPECT_EQ(left, right) << "powered " << isPowered;
    }
  }
}

TEST(ArtTilesTest, CablesLeaveAtTheMiddleOfEachEdge) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    TileStrip tiles(strip);
    ASSERT_GT(tiles.image().width, 0);
    // These two carry all four connectors, unpowered and powered, so each edge has a cable to
    // measure.
    for (int frame : {15, 30}) {
      for (Side side : sides) {
        Crossing cable = tiles.crossing(frame, side);
        ASSERT_FALSE(cable.empty());
        double middle = (cable.front().first + cable.back().first) / 2.0;
        double edgeMiddle = (tiles.edgeLength(side) - 1) / 2.0;
        // A band of odd width cannot sit exactly in the middle of an even edge: on 24 pixels the
        // middle is 11.5, while a band from 11 to 13 is centred on 12.
        EXPECT_LE(std::abs(middle - edgeMiddle), 0.5) << "frame " << frame << " side " << side;
        // Positions ascend, so a gap makes the span longer than the count: 10, 11 and 13 span four
        // places with three pixels.
        EXPECT_EQ(cable.back().first - cable.front().first + 1, static_cast<int>(cable.size()))
            << "a cable is one unbroken band";
      }
    }
  }
}

TEST(ArtTilesTest, PoweredCablesAreThickAndBlueUnpoweredOnesThinAndBlack) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    TileStrip tiles(strip);
    ASSERT_GT(tiles.image().width, 0);
    for (int c = 1; c <= 15; ++c) {
      EXPECT_NE(tiles.frame(c), tiles.frame(15 + c)) << "connector set " << c;
      for (Side side : sides) {
        // Without a connector both crossings are empty, and the strict size comparison below would
        // fail.
        if ((c & side) == 0) {
          continue;
        }
        Crossing off = tiles.crossing(c, side);
        Crossing on = tiles.crossing(15 + c, side);
        EXPECT_LT(off.size(), on.size()) << "connector set " << c;
        for (const auto& [position, pixel] : off) {
          EXPECT_TRUE(art_test::isDark(pixel)) << "connector set " << c << " at " << position;
        }
        for (const auto& [position, pixel] : on) {
          EXPECT_TRUE(art_test::isBlue(pixel)) << "connector set " << c << " at " << position;
        }
      }
    }
  }
}

TEST(ArtTilesTest, ServerHalvesJoinIntoOneCabinet) {
  for (const StripCase& strip : strips) {
    SCOPED_TRACE(strip.name);
    TileStrip tiles(strip);
    ASSERT_GT(tiles.image().width, 0);
    // The upper half without a connector sets the pattern, in positions and colours, that the
    // joint edge of every other server frame has to repeat.
    Crossing topJoint = tiles.crossing(31, Down);
    EXPECT_GE(topJoint.size(), 8u) << "the cabinet is wider than a cable";
    EXPECT_EQ(tiles.crossing(32, Down), topJoint);
    for (int frame = 33; frame <= 40; ++frame) {
      EXPECT_EQ(tiles.crossing(frame, Up), topJoint) << "frame " << frame;
    }
  }
}

}  // namespace
