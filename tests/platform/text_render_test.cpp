// Tests of the device's text drawing: font metrics, measuring, drawing runs with clipping in the four
// styles, the box for characters the font lacks, and word wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/text_drawing.h"
#include "platform/text/word_wrap.h"

namespace {

using device::FontStyle;
using device::Pixel;
using device::Surface;

// Runs are drawn in one ink colour on small paper-coloured surfaces, and the pixels are compared
// exactly, which works because glyph pixels are either full ink or untouched paper. The font tests
// come first, as the drawing tests rely on the same ascent of 11 and box advance of 7. The
// wrapping tests draw nothing: they compare the line ranges from wrapText with widths from
// measureText.
constexpr Pixel kPaper = 0xFFFFFF;
constexpr Pixel kInk = 0x102030;
// Larger than any surface used here, so with this clip only the surface's own edges cut a run.
constexpr RECT kEverywhere{-1000, -1000, 1000, 1000};

// Counts exact matches only; a blended shade of the ink would not be counted.
int inkCount(const Surface& s) {
  int count = 0;
  for (Pixel p : s.pixels) count += p == kInk;
  return count;
}

TEST(Font, MetricsOfTheElevenPixelFace) {
  for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldItalic}) {
    device::FontMetrics m = device::fontMetrics(style);
    EXPECT_EQ(m.ascent, 11);
    EXPECT_EQ(m.descent, 3);
    // One less than ascent plus descent (11 + 3 = 14), so lines set at this distance share a pixel
    // row. The surfaces below are 14 high to hold a full glyph cell.
    EXPECT_EQ(m.lineHeight, 13);
  }
}

TEST(Font, MeasuresAdvancesAndBoxes) {
  struct Case {
    std::u16string text;
    int width;
  };
  // Real glyph advances are read from the font, so a changed glyph does not break the sums; only
  // the box's width of 7 is fixed.
  const int i = device::glyphFor(U'i', FontStyle::Regular).data->advance;
  const int eAcute = device::glyphFor(U'\u00E9', FontStyle::Regular).data->advance;
  const Case cases[] = {
      {u"", 0},
      {u"ii", 2 * i},
      {u"i\u00E9", i + eAcute},
      {u"\u0416", 7},                   // Cyrillic: the box
      {u"\U0001F600", 7},              // a surrogate pair is one box
      {std::u16string(1, 0xD800), 7},  // a lone surrogate too
      {u"\t", 7},                      // control characters have no glyph
  };
  for (const Case& c : cases) EXPECT_EQ(device::measureText(c.text, FontStyle::Regular), c.width);
  EXPECT_GT(device::measureText(u"Cablora", FontStyle::Bold), device::measureText(u"Cablora", FontStyle::Regular));
}

TEST(TextDrawing, CapitalIStandsOnTheBaseline) {
  // Regular 'I' is one column, eight pixels high, one pixel right of the pen.
  Surface s(6, 14, kPaper);
  // The result is the pen position after the run: start 1 plus the advance of 3.
  EXPECT_EQ(device::drawText(s, 1, 0, u"I", FontStyle::Regular, kInk, kEverywhere), 1 + 3);
  // The y passed to drawText is the top of the cell, so the baseline lies one ascent below 0 and
  // the bar fills rows 3 to 10.
  const int baseline = 11;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      bool isBar = x == 2 && y >= baseline - 8 && y < baseline;
      EXPECT_EQ(s.at(x, y), isBar ? kInk : kPaper) << x << "," << y;
    }
  }
}

TEST(TextDrawing, ClipsToTheRectangleAndTheSurface) {
  Surface s(6, 14, kPaper);
  // Right and bottom are exclusive: of the bar's rows 3 to 10, only 7 and 8 remain.
  device::drawText(s, 1, 0, u"I", FontStyle::Regular, kInk, RECT{0, 7, 6, 9});
  EXPECT_EQ(inkCount(s), 2);
  EXPECT_EQ(s.at(2, 7), kInk);
  EXPECT_EQ(s.at(2, 8), kInk);

  // Runs that stick out of the surface on every side draw exactly what the same run drawn on a large
  // surface shows in the small one's window; a run wholly off the surface draws nothing.
  struct Case {
    int x, y;
    bool isOnSurface;
  };
  const std::u16string run = u"WWW\u00C5\u0416";
  // The offset keeps even the run at -100 inside the large surface, where it starts at 100.
  constexpr int kMargin = 200;  // where the small surface's window lies on the large one
  for (Case c : {Case{-30, -8, true}, Case{-2, 5, true}, Case{4, 9, true}, Case{-40, 0, true}, Case{100, 100, false},
                 Case{-100, -100, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Surface small(6, 14, kPaper), large(2 * kMargin + 6, 2 * kMargin + 14, kPaper);
    device::drawText(small, c.x, c.y, run, FontStyle::BoldItalic, kInk, kEverywhere);
    device::drawText(large, kMargin + c.x, kMargin + c.y, run, FontStyle::BoldItalic, kInk, kEverywhere);
    // Without this, two blank surfaces would compare equal and the row would prove nothing.
    ASSERT_GT(inkCount(large), 0) << "the run draws something where it lies";
    for (int y = 0; y < small.height; ++y)
      for (int x = 0; x < small.width; ++x) ASSERT_EQ(small.at(x, y), large.at(kMargin + x, kMargin + y)) << x << "," << y;
    EXPECT_EQ(inkCount(small) > 0, c.isOnSurface);
  }
  Surface nothing(6, 14, kPaper);
  // Left 4 lies beyond right 2, and such an inverted rectangle counts as empty.
  device::drawText(nothing, 1, 0, u"I", FontStyle::Regular, kInk, RECT{4, 0, 2, 14});
  EXPECT_EQ(inkCount(nothing), 0) << "an empty clip draws nothing";
}

TEST(TextDrawing, ClipsToARegion) {
  Surface s(6, 14, kPaper);
  // The third rectangle lies inside the second, so the region covers rows 3, 9 and 10 of the bar,
  // three pixels. The returned pen position is still 4, because clipping does not change the
  // advance.
  device::Region region = device::Region::fromRects({{0, 3, 6, 4}, {0, 9, 6, 11}, {1, 9, 3, 11}});
  EXPECT_EQ(device::drawText(s, 1, 0, u"I", FontStyle::Regular, kInk, region), 4);
  EXPECT_EQ(inkCount(s), 3);
  EXPECT_EQ(s.at(2, 3), kInk);
  EXPECT_EQ(s.at(2, 9), kInk);
  EXPECT_EQ(s.at(2, 10), kInk);
}

TEST(TextDrawing, MissingCharactersDrawAsABox) {
  Surface s(9, 14, kPaper);
  EXPECT_EQ(device::drawText(s, 0, 0, u"\u4E2D", FontStyle::Regular, kInk, kEverywhere), 7);
  const int baseline = 11;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      bool inBox = x >= 1 && x <= 5 && y >= baseline - 7 && y < baseline;
      // The box is hollow: columns 1 to 5 and rows 4 to 10, with ink on the outline only.
      bool onEdge = inBox && (x == 1 || x == 5 || y == baseline - 7 || y == baseline - 1);
      EXPECT_EQ(s.at(x, y), onEdge ? kInk : kPaper) << x << "," << y;
    }
  }
}

TEST(TextDrawing, StylesDiffer) {
  auto draw = [](FontStyle style) {
    Surface s(16, 14, kPaper);
    device::drawText(s, 2, 0, u"I", style, kInk, kEverywhere);
    return s;
  };
  EXPECT_GT(inkCount(draw(FontStyle::Bold)), inkCount(draw(FontStyle::Regular)));
  // The italic bar leans right: its top row's ink lies right of its bottom row's.
  Surface italic = draw(FontStyle::Italic);
  auto firstInk = [&](int y) {
    for (int x = 0; x < italic.width; ++x)
      if (italic.at(x, y) == kInk) return x;
    return -1;
  };
  // firstInk gives -1 for a row without ink, and an empty bottom row would then pass the
  // comparison below by accident. Rows 3 and 10 are the top and bottom of the bar.
  ASSERT_GE(firstInk(3), 0);
  ASSERT_GE(firstInk(10), 0);
  EXPECT_GT(firstInk(3), firstInk(10));
}

// Lines come back as start and length within text, so the pieces are cut out here for comparison.
// Each line's stored width is also checked against a fresh measurement of its piece.
std::vector<std::u16string> wrapped(std::u16string_view text, int width) {
  std::vector<std::u16string> out;
  for (const device::TextLine& line : device::wrapText(text, FontStyle::Regular, width)) {
    std::u16string_view part = text.substr(line.start, line.length);
    EXPECT_EQ(line.width, device::measureText(part, FontStyle::Regular));
    out.emplace_back(part);
  }
  return out;
}

TEST(WordWrap, BreaksAtSpacesAndLineBreaks) {
  // Measured widths put the cases right on the edge: "one two" fits at oneTwo, and one pixel less
  // breaks it.
  const int oneTwo = device::measureText(u"one two", FontStyle::Regular);
  const int one = device::measureText(u"one", FontStyle::Regular);
  const int mmm = device::measureText(u"mmm", FontStyle::Regular);
  using Lines = std::vector<std::u16string>;
  struct Case {
    const char* what;
    std::u16string text;
    int width;
    Lines lines;
  };
  // Each line takes at least one character even at width zero, so "ab c" becomes three lines. A
  // final line break adds an empty line, and empty text still gives one line. Spaces are dropped
  // at a wrap but kept at the start of the text.
  const Case cases[] = {
      {"empty", u"", 100, {u""}},
      {"fits", u"one two", oneTwo, {u"one two"}},
      {"one break", u"one two three", oneTwo, {u"one two", u"three"}},
      {"one pixel less", u"one two three", oneTwo - 1, {u"one", u"two", u"three"}},
      {"spaces at a break vanish", u"one    two", one, {u"one", u"two"}},
      {"leading spaces stay", u"  one", 100, {u"  one"}},
      {"line breaks", u"a\n\nb", 100, {u"a", u"", u"b"}},
      {"a final break", u"a\n", 100, {u"a", u""}},
      {"CR LF", u"a\r\nb", 100, {u"a", u"b"}},
      {"a long word is cut", u"mmmmmmm", mmm, {u"mmm", u"mmm", u"m"}},
      {"width zero", u"ab c", 0, {u"a", u"b", u"c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.what;
}

TEST(WordWrap, MessageTextFitsItsWidth) {
  const std::u16string text =
      u"Oops, you didn't make it...out of turns!\nPeople get fired for that, you know.\n"
      u"Be glad your boss is not around this time.";
  for (int width : {60, 100, 150, 200}) {
    std::vector<device::TextLine> lines = device::wrapText(text, FontStyle::Regular, width);
    // The two line breaks in the text alone make three lines, whatever the width.
    EXPECT_GE(lines.size(), 3u);
    // This holds only because these widths exceed a single glyph; a narrower one would let a lone
    // character stick out.
    for (const device::TextLine& line : lines) EXPECT_LE(line.width, width) << width;
  }
}

}  // namespace
