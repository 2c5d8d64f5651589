// Tests of the HTML view's layout: wrapping at spaces in the view's width, words across styles,
// over-long words, breaks and gaps, link hit testing, and the real help pages at the widths the
// device shows them in.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/htmlview/html_layout.h"
#include "platform/text/font.h"
#include "support/test_seed.h"

namespace device {
namespace {

// Runs markup through parseHtml and layoutHtml and checks the fragments that come out: their text,
// style, position, link and image. Expected positions are built from font measurements and the
// layout's own line height, so the tests carry few fixed pixel numbers. Short sources test one
// rule each. The random markup and the help pages are judged by comparing the text of the parsed
// runs with the text of the fragments, spaces aside. Fragments are grouped into lines by their
// top, so fragments of one line must share the same y.
HtmlLayout lay(std::u16string_view source, int width) { return layoutHtml(parseHtml(source), width); }

int width(std::u16string_view text, FontStyle style = FontStyle::Regular) { return measureText(text, style); }

// The text of each line (fragments joined), by line top.
std::map<int, std::u16string> linesOf(const HtmlLayout& layout) {
  // The map is ordered by y, so walking it gives the lines from top to bottom. Within a line the
  // text joins in the order of layout.fragments.
  std::map<int, std::u16string> lines;
  for (const HtmlFragment& fragment : layout.fragments) lines[fragment.y] += fragment.image >= 0 ? u"[img]" : fragment.text;
  return lines;
}

// A line that holds no fragment, such as the empty one between two line breaks, has no entry here.
// Tests of vertical gaps must therefore look at y, not at the number of texts.
std::vector<std::u16string> lineTexts(const HtmlLayout& layout) {
  std::vector<std::u16string> texts;
  for (const auto& [y, text] : linesOf(layout)) texts.push_back(text);
  return texts;
}

// Removes only U+0020. A space at which a line wraps is in no fragment, so texts before and after
// layout can be compared only without spaces; no-break spaces stay and are still compared.
std::u16string withoutSpaces(std::u16string text) {
  std::erase(text, u' ');
  return text;
}

TEST(HtmlLayoutTest, WrapsAtSpacesWithinTheWidth) {
  // This is the exact limit: at this width two words share a line, and one pixel less puts each
  // word on its own line. The space at the break belongs to neither line.
  const int pair = width(u"aaa aaa");
  EXPECT_EQ(lineTexts(lay(u"aaa aaa aaa", pair)), (std::vector<std::u16string>{u"aaa aaa", u"aaa"}));
  EXPECT_EQ(lineTexts(lay(u"aaa aaa aaa", pair - 1)), (std::vector<std::u16string>{u"aaa", u"aaa", u"aaa"}));
  EXPECT_EQ(lineTexts(lay(u"aaa aaa aaa", 1000)), (std::vector<std::u16string>{u"aaa aaa aaa"}));
}

TEST(HtmlLayoutTest, AWordAcrossStylesMovesAsAWhole) {
  // Each part is measured in its own style and the widths are added. The two spare pixels used
  // below cannot hold a space and "qq", so only that last word wraps.
  const int fits = width(u"xx") + width(u"yy", FontStyle::Bold) + width(u"zz");
  const HtmlLayout layout = lay(u"xx<b>yy</b>zz qq", fits + 2);
  ASSERT_EQ(layout.fragments.size(), 4u);
  EXPECT_EQ(layout.fragments[1].text, u"yy");
  EXPECT_EQ(layout.fragments[1].style, FontStyle::Bold);
  EXPECT_EQ(layout.fragments[1].x, width(u"xx"));
  // "zz" stays on the first line with "xx" and "yy": a change of style inside a word is no place
  // to break.
  EXPECT_EQ(layout.fragments[2].y, 0);
  EXPECT_EQ(layout.fragments[3].text, u"qq");
  EXPECT_EQ(layout.fragments[3].y, layout.lineHeight);
  EXPECT_EQ(layout.fragments[3].x, 0);
}

TEST(HtmlLayoutTest, AWordWiderThanTheLineBreaksBetweenCharacters) {
  const std::u16string word = u"abcdefghijklmnopqrstuvwxyz";
  const int lineWidth = width(u"abcd");
  const HtmlLayout layout = lay(word, lineWidth);
  const std::vector<std::u16string> lines = lineTexts(layout);
  // Only a lower bound, because letters differ in width: a line as wide as "abcd" may hold more
  // than four narrow letters.
  EXPECT_GE(lines.size(), 5u);
  std::u16string joined;
  for (const std::u16string& line : lines) joined += line;
  // Joining the lines without separators must give the word back, so a forced break neither drops
  // nor repeats a character and adds no hyphen.
  EXPECT_EQ(joined, word);
  for (const HtmlFragment& fragment : layout.fragments) EXPECT_LE(fragment.x + fragment.width, lineWidth);
}

TEST(HtmlLayoutTest, NarrowOrEmptyWidthsStillMakeProgress) {
  // No character fits in these widths, yet each line must take one, or the layout would never
  // reach the end of the text. "ab" is split and the space is dropped, which gives "a", "b", "c".
  for (int narrow : {1, 0, -20}) {
    const HtmlLayout layout = lay(u"ab c", narrow);
    EXPECT_EQ(lineTexts(layout), (std::vector<std::u16string>{u"a", u"b", u"c"})) << narrow;
  }
  const HtmlLayout empty = lay(u"", 100);
  EXPECT_TRUE(empty.fragments.empty());
  EXPECT_EQ(empty.height, 0);
  // Breaks and blank paragraphs alone produce no fragments.
  EXPECT_EQ(lay(u"<p></p><br><p> </p>", 100).fragments.size(), 0u);
}

TEST(HtmlLayoutTest, BreaksAndParagraphGaps) {
  const HtmlLayout probe = lay(u"x", 100);
  const int line = probe.lineHeight;
  // Integer division, so a line height of 15 would give a gap of 7. The expected tops rely on this
  // rounding.
  const int gap = line / 2;
  struct Case {
    const char* name;
    std::u16string source;
    int lastTop;  // of the line that holds "b"
    int height;
  };
  // In every case the height is the top of the last line plus one line, so nothing is added below
  // the last paragraph. For two paragraphs with a line height of 14 the second top is 14 + 7 = 21
  // and the height 35.
  const std::vector<Case> cases = {
      {"line break", u"a<br>b", line, 2 * line},
      {"two line breaks leave an empty line", u"a<br><br>b", 2 * line, 3 * line},
      {"paragraphs are half a line apart", u"<p>a</p><p>b</p>", line + gap, 2 * line + gap},
      {"a break that ends a paragraph adds nothing", u"<p>a<br></p><p>b</p>", line + gap, 2 * line + gap},
      {"no gap above the first paragraph", u"<p>b</p>", 0, line},
      {"empty paragraphs make no gaps", u"<p>a</p><p></p><p></p><p>b</p>", line + gap, 2 * line + gap},
  };
  for (const Case& test : cases) {
    const HtmlLayout layout = lay(test.source, 100);
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(layout.fragments.empty()) << test.name;
    EXPECT_EQ(layout.fragments.back().text, u"b") << test.name;
    EXPECT_EQ(layout.fragments.back().y, test.lastTop) << test.name;
    EXPECT_EQ(layout.height, test.height) << test.name;
  }
}

TEST(HtmlLayoutTest, ImagesTakeAPlaceholderBox) {
  const HtmlLayout layout = lay(u"a<img src=p>b", 100);
  ASSERT_EQ(layout.fragments.size(), 3u);
  // A value of zero or more is the image's index.
  EXPECT_EQ(layout.fragments[1].image, 0);
  EXPECT_EQ(layout.fragments[1].width, kImagePlaceholderSize);
  EXPECT_EQ(layout.fragments[2].x, width(u"a") + kImagePlaceholderSize);
}

TEST(HtmlLayoutTest, LinkHitTesting) {
  const HtmlLayout layout = lay(u"see <a href=x>here</a> now", 200);
  // Measured with its trailing space, because the link starts after that space.
  const int start = width(u"see ");
  const int end = start + width(u"here");
  const int middle = layout.lineHeight / 2;
  struct Case {
    int x;
    int y;
    int link;
  };
  // The hit area is half-open in both directions: the left edge and top row hit, while x equal to
  // the end and y equal to the line height miss. A miss returns -1.
  const std::vector<Case> cases = {
      {start, middle, 0},      {end - 1, middle, 0},       {end, middle, -1}, {start - 1, middle, -1},
      {start, 0, 0},           {start, layout.lineHeight - 1, 0}, {start, layout.lineHeight, -1},
      {start, -1, -1},         {1, middle, -1},
  };
  for (const Case& test : cases) EXPECT_EQ(linkAt(layout, test.x, test.y), test.link) << test.x << "," << test.y;
}

TEST(HtmlLayoutTest, ALinkBrokenOverTwoLinesIsHitOnBoth) {
  const HtmlLayout layout = lay(u"<a href=x>one two</a> <a href=y>three</a>", width(u"three") + 1);
  const std::vector<std::u16string> lines = lineTexts(layout);
  ASSERT_EQ(lines, (std::vector<std::u16string>{u"one", u"two", u"three"}));
  EXPECT_EQ(linkAt(layout, 1, 1), 0);
  // Both fragments of the broken link carry index 0, so the second line leads to the same target
  // as the first.
  EXPECT_EQ(linkAt(layout, 1, layout.lineHeight + 1), 0);
  EXPECT_EQ(linkAt(layout, 1, 2 * layout.lineHeight + 1), 1);
}

// Random markup made of the pieces that trouble readers: every character of the text must reach the
// lines, and no line may pass the width but by a single character that is wider than it.
TEST(HtmlLayoutTest, RandomMarkupKeepsEveryCharacterWithinTheWidth) {
  // The lone surrogate is built from a number because a string literal may not name one. U+1F600
  // is the opposite case, one character stored as two units.
  const std::vector<std::u16string> pieces = {
      u"<", u">", u"&", u";", u"#", u"x", u"word", u" ", u"\r\n", u"\t", u"<p>", u"</p>", u"<b>", u"</b>",
      u"<i>", u"<br />", u"<a href=", u"</a>", u"\"", u"'", u"&amp;", u"&#", u"&#x", u"65", u"<!--", u"-->",
      u"\u00E9", std::u16string(1, char16_t(0xD800)), u"\U0001F600", u"<img src=p>", u"=", u"/", u"&nbsp;", u"verylongwordwithoutanyspaces"};
  // Printed with each failure. One generator feeds all rounds, so a failing round is reached again
  // by starting from the same seed and running the rounds before it.
  const unsigned seed = support::testSeed();
  std::mt19937 random(seed);
  for (int round = 0; round < 300; ++round) {
    std::u16string source;
    // From 0 to 39 pieces, so empty sources occur too.
    const int count = static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) source += pieces[random() % pieces.size()];
    const int lineWidth = static_cast<int>(random() % 200) + 1;
    const HtmlDocument document = parseHtml(source);
    const HtmlLayout layout = layoutHtml(document, lineWidth);
    std::u16string text;
    // The expected text comes from the parsed runs, not from the source, so this test judges the
    // layout alone.
    for (const HtmlRun& run : document.runs) text += run.text;
    std::u16string laidOut;
    for (const HtmlFragment& fragment : layout.fragments) {
      laidOut += fragment.text;
      // An overlong fragment is accepted only at the start of a line, where wrapping once more
      // could not help.
      const bool isLoneWideCharacter = fragment.x == 0 && fragment.width > lineWidth;
      EXPECT_TRUE(fragment.x + fragment.width <= lineWidth || isLoneWideCharacter)
          << "seed " << seed << " round " << round << " width " << lineWidth;
    }
    ASSERT_EQ(withoutSpaces(laidOut), withoutSpaces(text)) << "seed " << seed << " round " << round;
  }
}

// The help pages as the device decodes them: bytes of the system code page.
std::u16string pageText(const char* file) {
  std::ifstream in(std::string(CABLORA_SOURCE_DIR) + "/resources/pages/" + file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(bytes.empty()) << file;
  // One UTF-16 unit per byte is room enough; the resize then cuts the text to the count that the
  // conversion returned.
  std::u16string text(bytes.size(), u'\0');
  text.resize(static_cast<size_t>(
      MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), static_cast<int>(text.size()))));
  return text;
}

// The text widths of the view: About on the portrait and square screens, and on landscape, and the
// tutorial pages across the three screens (each less the view's frame, margins and scroll bar).
TEST(HtmlLayoutTest, RealPagesKeepEveryWordInOrderWithinTheWidth) {
  for (const char* file : {"about.html", "tutorial1.html", "tutorial2.html", "tutorial3.html", "tutorial4.html"}) {
    const HtmlDocument document = parseHtml(pageText(file));
    std::u16string source;
    for (const HtmlRun& run : document.runs) source += run.text;
    for (int lineWidth : {139, 199, 225, 300}) {
      const HtmlLayout layout = layoutHtml(document, lineWidth);
      std::u16string laidOut;
      for (const HtmlFragment& fragment : layout.fragments) {
        laidOut += fragment.text;
        // Unlike the random test this allows no exception: at these widths every fragment has to
        // fit.
        EXPECT_LE(fragment.x + fragment.width, lineWidth) << file << " at " << lineWidth;
      }
      EXPECT_EQ(withoutSpaces(laidOut), withoutSpaces(source)) << file << " at " << lineWidth;
      for (const auto& [y, line] : linesOf(layout)) {
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), u' ') << file << " at " << lineWidth;
        EXPECT_NE(line.back(), u' ') << file << " at " << lineWidth;
      }
    }
  }
}

TEST(HtmlLayoutTest, TutorialPageOneAsTheDeviceShowsIt) {
  const HtmlLayout layout = layoutHtml(parseHtml(pageText("tutorial1.html")), 225);
  const std::vector<std::u16string> lines = lineTexts(layout);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], u"Welcome to Cablora!");
  std::u16string all;
  for (const std::u16string& line : lines) all += line + u" ";
  EXPECT_NE(all.find(u"\"Select\""), std::u16string::npos);
  // The second paragraph starts a line and a half below the first.
  EXPECT_EQ(linesOf(layout).begin()->first, 0);
  // The temporary map lives until the end of the full expression, so the iterator is still valid
  // when read. An iterator kept in a variable would dangle.
  EXPECT_EQ(std::next(linesOf(layout).begin())->first, layout.lineHeight + layout.lineHeight / 2);
}

TEST(HtmlLayoutTest, AboutPageHasItsStylesAndItsLink) {
  const HtmlDocument document = parseHtml(pageText("about.html"));
  ASSERT_EQ(document.links, (std::vector<std::u16string>{u"more-puzzles.html"}));
  const HtmlLayout layout = layoutHtml(document, 139);
  // These flags prove that the loop met such fragments; without them its checks would also pass on
  // a page that had none.
  bool sawItalic = false;
  bool sawLink = false;
  for (const HtmlFragment& fragment : layout.fragments) {
    if (fragment.style == FontStyle::Italic) {
      EXPECT_EQ(fragment.text, u"and");
      sawItalic = true;
    }
    if (fragment.link == 0) {
      sawLink = true;
      EXPECT_EQ(linkAt(layout, fragment.x, fragment.y), 0);
    }
  }
  EXPECT_TRUE(sawItalic);
  EXPECT_TRUE(sawLink);
  EXPECT_EQ(lineTexts(layout)[0], u"Cablora for Windows");
  // The page is read from the source folder, so its version mark is still unreplaced here.
  EXPECT_NE(lineTexts(layout)[2].find(u"Version %%VERSION%%"), std::u16string::npos);
}

}  // namespace
}  // namespace device
