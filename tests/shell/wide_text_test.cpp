// Tests of WideText: exact growth by reserve, the terminator it places, and replaceAll on the cases
// that break naive replacing (occurrences in a row, empty or over-long patterns, growing and shrinking).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/wide_text.h"

namespace {

// Each case builds a WideText, grows, shrinks or edits it, and compares the buffer's pointer,
// capacity, length and terminator with exact numbers. textOf fills a text by hand: reserve gives
// the room and the closing zero but leaves length alone, so the helper copies the characters and
// sets length itself. contentOf reads back by length, not up to the terminator. Buffers are given
// back by explicit release calls at the end of the tests.
WideText textOf(std::u16string_view content) {
  WideText text;
  if (content.empty()) return text;
  EXPECT_TRUE(text.reserve(static_cast<uint32_t>(content.size())));
  content.copy(text.chars, content.size());
  text.length = static_cast<uint32_t>(content.size());
  return text;
}

// A string cannot be built from a null pointer, so a text without a buffer reads as empty.
std::u16string contentOf(const WideText& text) { return text.chars ? std::u16string(text.chars, text.length) : u""; }

TEST(WideTextTest, ReserveOnAnEmptyTextAllocatesExactlyWithTheTerminator) {
  WideText text;
  EXPECT_EQ(text.chars, nullptr);
  ASSERT_TRUE(text.reserve(3));
  // Room for 0 present characters, 3 new ones and the terminator: 0 + 3 + 1 = 4.
  EXPECT_EQ(text.capacity, 4u);
  EXPECT_EQ(text.length, 0u);
  ASSERT_NE(text.chars, nullptr);
  EXPECT_EQ(text.chars[3], u'\0');
  text.release();
  EXPECT_EQ(text.chars, nullptr);
  EXPECT_EQ(text.capacity, 0u);
}

TEST(WideTextTest, ReserveGrowsExactlyAndOnlyWhenNeeded) {
  WideText text = textOf(u"abc");
  EXPECT_EQ(text.capacity, 4u);
  // The argument counts characters to add behind the present ones, not a total: 3 + 2 + 1 = 6.
  ASSERT_TRUE(text.reserve(2));
  EXPECT_EQ(text.capacity, 6u);
  EXPECT_EQ(text.chars[5], u'\0');
  EXPECT_EQ(contentOf(text), u"abc");  // the characters survive the growth
  const char16_t* before = text.chars;
  ASSERT_TRUE(text.reserve(1));  // fits in what is there
  EXPECT_EQ(text.chars, before);
  EXPECT_EQ(text.capacity, 6u);
  // The terminator goes behind the reserved characters, at 3 + 1 = 4, not at the buffer's last
  // place, 5.
  EXPECT_EQ(text.chars[4], u'\0');
  text.release();
}

TEST(WideTextTest, ReserveZeroShrinksToTheTextOrReleasesAnEmptyOne) {
  WideText empty;
  EXPECT_FALSE(empty.reserve(0));
  EXPECT_EQ(empty.chars, nullptr);
  EXPECT_EQ(empty.capacity, 0u);

  WideText grown;
  ASSERT_TRUE(grown.reserve(5));
  EXPECT_FALSE(grown.reserve(0));  // nothing was written: the buffer goes
  EXPECT_EQ(grown.chars, nullptr);
  EXPECT_EQ(grown.capacity, 0u);

  WideText text = textOf(u"ab");
  ASSERT_TRUE(text.reserve(6));
  // False is the answer here even though the text survives, so after reserve(0) it does not mean
  // the characters are lost.
  EXPECT_FALSE(text.reserve(0));
  // Capacity falls from 2 + 6 + 1 = 9 to the bare length, which leaves no place for a terminator.
  EXPECT_EQ(text.capacity, 2u);
  EXPECT_EQ(contentOf(text), u"ab");
  text.release();
}

TEST(WideTextTest, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string pattern;
    std::u16string replacement;
    std::u16string expected;
  };
  const std::vector<Case> cases = {
      {"shorter replacement", u"aXXb", u"XX", u"Y", u"aYb"},
      {"twice in a row", u"XXXX", u"XX", u"Y", u"YY"},
      {"at both ends", u"XXaXX", u"XX", u"-", u"-a-"},
      {"removed at the end", u"abXX", u"XX", u"", u"ab"},
      {"whole text", u"XX", u"XX", u"", u""},
      {"longer replacement", u"xAy", u"A", u"BCD", u"xBCDy"},
      {"longer replacement in a row", u"AA", u"A", u"BB", u"BBBB"},
      {"equal length", u"a.b.c", u".", u"/", u"a/b/c"},
      {"overlapping matches go left to right", u"aaa", u"aa", u"b", u"ba"},
      {"empty pattern changes nothing", u"abc", u"", u"Z", u"abc"},
      {"pattern longer than the text", u"ab", u"abc", u"Z", u"ab"},
      {"no occurrence", u"abc", u"d", u"Z", u"abc"},
      {"case matters", u"aBc", u"b", u"X", u"aBc"},
      {"the version", u"Version %%VERSION%%\r\n", u"%%VERSION%%", u"5.5.1049", u"Version 5.5.1049\r\n"},
  };
  for (const Case& test : cases) {
    WideText text = textOf(test.text);
    text.replaceAll(test.pattern.c_str(), test.replacement.c_str());
    EXPECT_EQ(contentOf(text), test.expected) << test.name;
    // A text emptied by the replacement may or may not keep its buffer; both pass.
    if (text.chars) {
      EXPECT_EQ(text.chars[text.length], u'\0') << test.name;
      EXPECT_GE(text.capacity, text.length + 1) << test.name;
    }
    text.release();
  }
}

TEST(WideTextTest, AShorterReplacementWorksInPlace) {
  WideText text = textOf(u"1 %%VERSION%% 2 %%VERSION%%");
  // The text is 27 characters; each 11-character pattern becomes 8, which leaves 21, so the old
  // buffer suffices.
  const char16_t* before = text.chars;
  const uint32_t capacity = text.capacity;
  text.replaceAll(u"%%VERSION%%", u"5.5.1049");
  EXPECT_EQ(contentOf(text), u"1 5.5.1049 2 5.5.1049");
  EXPECT_EQ(text.chars, before);
  EXPECT_EQ(text.capacity, capacity);
  text.release();
}

TEST(WideTextTest, ReplaceAllOnAnEmptyTextDoesNothing) {
  WideText text;
  text.replaceAll(u"a", u"b");
  EXPECT_EQ(text.chars, nullptr);
  EXPECT_EQ(text.length, 0u);
}

}  // namespace
