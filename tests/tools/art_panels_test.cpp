// Tests of the committed panels, digits, mode labels, hotspot and background: sizes, glyph cells,
// and that every value the game draws lands on a clear display of the panel.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "tools/art_decoded_image.h"

namespace {

using art_test::DecodedImage;

struct Rect {
  int x;
  int y;
  int w;
  int h;
};

constexpr std::array<int, 10> digitWidths = {8, 7, 8, 8, 8, 8, 9, 7, 8, 8};

int countPixels(const DecodedImage& image, Rect area, bool (*test)(std::uint32_t)) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      count += test(image.at(x, y)) ? 1 : 0;
    }
  }
  return count;
}

TEST(ArtPanelsTest, SingleFramePicturesHaveTheirSizes) {
  struct Case {
    std::string name;
    int width;
    int height;
  };
  const std::vector<Case> cases = {
      {"background.gif", 12, 11}, {"digits.gif", 79, 15},      {"hotspot.gif", 16, 56},
      {"modes.gif", 61, 30},      {"panel_tall.gif", 101, 142}, {"panel_wide.gif", 241, 52},
  };
  for (const Case& c : cases) {
    DecodedImage image = art_test::decodeArt(c.name);
    EXPECT_EQ(image.width, c.width) << c.name;
    EXPECT_EQ(image.height, c.height) << c.name;
  }
}

TEST(ArtPanelsTest, DigitStripHoldsTenCyanGlyphsOnGrey) {
  DecodedImage digits = art_test::decodeArt("digits.gif");
  ASSERT_EQ(digits.width, 79);
  std::uint32_t background = digits.at(0, 0);
  EXPECT_TRUE(art_test::isGrey(background));
  int offset = 0;
  std::vector<std::vector<std::uint32_t>> glyphs;
  for (int digit = 0; digit < 10; ++digit) {
    int width = digitWidths[static_cast<std::size_t>(digit)];
    Rect cell{offset, 0, width, 15};
    EXPECT_GT(countPixels(digits, cell, art_test::isCyan), 10) << "digit " << digit;
    // A glyph starts with a blank column, so neighbouring glyphs never touch.
    EXPECT_EQ(countPixels(digits, {offset, 0, 1, 15}, art_test::isCyan), 0) << "digit " << digit;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 15; ++y) {
      for (int x = offset; x < offset + width; ++x) {
        pixels.push_back(digits.at(x, y));
      }
    }
    glyphs.push_back(pixels);
    offset += width;
  }
  EXPECT_EQ(offset, 79);
  for (std::size_t a = 0; a < glyphs.size(); ++a) {
    for (std::size_t b = a + 1; b < glyphs.size(); ++b) {
      EXPECT_NE(glyphs[a], glyphs[b]) << "digits " << a << " and " << b;
    }
  }
}

TEST(ArtPanelsTest, ModeLabelsAreTwoDifferentWordsOnTheDigitGrey) {
  DecodedImage modes = art_test::decodeArt("modes.gif");
  DecodedImage digits = art_test::decodeArt("digits.gif");
  ASSERT_EQ(modes.height, 30);
  ASSERT_GT(digits.width, 0);
  int standard = countPixels(modes, {0, 0, 61, 15}, art_test::isCyan);
  int expert = countPixels(modes, {0, 15, 61, 15}, art_test::isCyan);
  EXPECT_GT(standard, expert) << "STANDARD has more letters than EXPERT";
  EXPECT_GT(expert, 40);
  EXPECT_EQ(modes.at(0, 0), digits.at(0, 0));
  EXPECT_EQ(modes.at(0, 15), digits.at(0, 0));
}

struct PanelCase {
  std::string name;
  std::vector<Rect> values;  // puzzle number, mode label, turn counter
};

// Where the layouts draw the values, relative to the panel; numbers are three glyphs, at most 27 wide.
const std::vector<PanelCase> panels = {
    {"panel_wide.gif", {{87, 9, 27, 15}, {118, 30, 61, 15}, {210, 9, 27, 15}}},
    // The tall panel's number displays end at the last column the 320 x 240 screen shows.
    {"panel_tall.gif", {{65, 26, 23, 15}, {27, 74, 61, 15}, {65, 118, 23, 15}}},
};

TEST(ArtPanelsTest, ValuesLandOnClearDisplaysInsideThePanel) {
  std::uint32_t valueGrey = art_test::decodeArt("digits.gif").at(0, 0);
  for (const PanelCase& panel : panels) {
    SCOPED_TRACE(panel.name);
    DecodedImage image = art_test::decodeArt(panel.name);
    ASSERT_GT(image.width, 0);
    for (const Rect& value : panel.values) {
      ASSERT_LE(value.x + value.w, image.width);
      ASSERT_LE(value.y + value.h, image.height);
      int clear = countPixels(image, value, [](std::uint32_t) { return true; });
      int matching = 0;
      for (int y = value.y; y < value.y + value.h; ++y) {
        for (int x = value.x; x < value.x + value.w; ++x) {
          matching += image.at(x, y) == valueGrey ? 1 : 0;
        }
      }
      EXPECT_EQ(matching, clear) << "value at " << value.x << "," << value.y;
    }
  }
}

TEST(ArtPanelsTest, WidePanelLabelsStandLeftOfTheirValues) {
  DecodedImage wide = art_test::decodeArt("panel_wide.gif");
  ASSERT_EQ(wide.width, 241);
  EXPECT_GT(countPixels(wide, {2, 9, 84, 15}, art_test::isDark), 20) << "PUZZLE";
  EXPECT_GT(countPixels(wide, {124, 9, 84, 15}, art_test::isDark), 20) << "TURNS";
  EXPECT_GT(countPixels(wide, {62, 30, 54, 15}, art_test::isDark), 15) << "MODE";
}

TEST(ArtPanelsTest, TallPanelLabelsStandAboveTheirValuesInTheVisibleColumns) {
  DecodedImage tall = art_test::decodeArt("panel_tall.gif");
  ASSERT_EQ(tall.width, 101);
  // At x 231 on a 320-pixel screen only the panel's left 89 columns are seen.
  for (int valueY : {26, 74, 118}) {
    EXPECT_GT(countPixels(tall, {2, valueY - 20, 87, 17}, art_test::isDark), 15) << "label above y " << valueY;
  }
}

TEST(ArtPanelsTest, TallPanelShowsOnlyItsPlateBeyondTheScreensEdge) {
  DecodedImage tall = art_test::decodeArt("panel_tall.gif");
  ASSERT_EQ(tall.width, 101);
  // Columns 89 on lie beyond a 320-pixel screen: no box or display may reach them.
  const std::uint32_t plate = tall.at(3, 45);
  std::set<std::uint32_t> hidden;
  for (int y = 1; y < tall.height - 1; ++y)
    for (int x = 89; x < tall.width - 1; ++x) hidden.insert(tall.at(x, y));
  EXPECT_EQ(hidden, std::set<std::uint32_t>{plate});
}

// Colours of the rectangle's pixels.
std::set<std::uint32_t> coloursIn(const DecodedImage& image, Rect area) {
  std::set<std::uint32_t> colours;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) colours.insert(image.at(x, y));
  return colours;
}

TEST(ArtPanelsTest, HotspotKeepsItsFrameAndLettersInThePartTheSquareScreenShows) {
  DecodedImage hotspot = art_test::decodeArt("hotspot.gif");
  ASSERT_EQ(hotspot.height, 56);
  // At (227, 136) the screen's edge hides columns 13 on and the menu bar rows 52 on: there only the
  // two blues of the weave remain, no frame, letter or outline.
  std::set<std::uint32_t> hidden = coloursIn(hotspot, {13, 0, 3, 56});
  const std::set<std::uint32_t> below = coloursIn(hotspot, {0, 52, 16, 4});
  hidden.insert(below.begin(), below.end());
  EXPECT_EQ(hidden.size(), 2u);
  for (std::uint32_t colour : hidden) EXPECT_TRUE(art_test::isBlue(colour)) << std::hex << colour;
}

TEST(ArtPanelsTest, HotspotSpellsFourYellowLettersInItsVisibleColumns) {
  DecodedImage hotspot = art_test::decodeArt("hotspot.gif");
  ASSERT_EQ(hotspot.width, 16);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_GT(countPixels(hotspot, {0, slot * 14, 13, 14}, art_test::isYellow), 8) << "letter " << slot;
  }
  EXPECT_EQ(countPixels(hotspot, {13, 0, 3, 56}, art_test::isYellow), 0);
  EXPECT_GT(countPixels(hotspot, {0, 0, 16, 56}, art_test::isBlue), 300);
}

TEST(ArtPanelsTest, BackgroundIsBlueAndBlack) {
  DecodedImage background = art_test::decodeArt("background.gif");
  ASSERT_EQ(background.width, 12);
  EXPECT_GT(countPixels(background, {0, 0, 12, 11}, art_test::isBlue), 60);
  EXPECT_GT(countPixels(background, {0, 0, 12, 11}, [](std::uint32_t rgb) { return rgb == 0; }), 10);
}

}  // namespace
