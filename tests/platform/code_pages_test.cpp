// Tests of MultiByteToWideChar: UTF-8 (valid, malformed, truncated), Windows-1252 with its special
// upper half, the length-first call and outputs that are too small.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"

namespace {

// Converts with the length-first call, as the program does; checks that both calls agree.
std::u16string convert(UINT codePage, const std::string& bytes, int byteCount) {
  // A null output of size zero only asks for the count. Zero also signals failure, so refused
  // input comes back as an empty string and the second call is skipped.
  const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), byteCount, nullptr, 0);
  // The '?' fill makes a unit that the second call leaves unwritten show up in the caller's
  // comparison.
  std::u16string text(static_cast<size_t>(needed > 0 ? needed : 0), u'?');
  if (needed > 0) {
    EXPECT_EQ(MultiByteToWideChar(codePage, 0, bytes.data(), byteCount, text.data(), needed), needed);
  }
  return text;
}

// Passing the size explicitly keeps embedded zeros as characters; with -1 the conversion would
// stop at the first one.
std::u16string convert(UINT codePage, const std::string& bytes) {
  return convert(codePage, bytes, static_cast<int>(bytes.size()));
}

TEST(CodePagesTest, Utf8DecodesValidAndReplacesMalformedSequences) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
  };
  // The number of U+FFFD matters. Bytes that can never start a sequence count singly, so C0 AF
  // gives two and F5 80 80 80 gives four, while the encoded surrogate ED A0 80 and a sequence cut
  // off at the end give one. Literals are split, as in "\x80" "b", because a hex escape would
  // otherwise swallow the following letter.
  const std::vector<Case> cases = {
      {"ascii", "Cablora 5.5", u"Cablora 5.5"},
      {"two-byte", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
      {"four-byte makes a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"embedded zero is a character", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"lone continuation byte", "a\x80" "b", u"a\uFFFDb"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"lead byte beyond U+10FFFF", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
      {"lead followed by ascii", "\xE2" "A", u"\uFFFDA"},
      {"truncated at the end", "ok\xE2\x82", u"ok\uFFFD"},
      {"truncated four-byte at the end", "\xF0\x9F\x98", u"\uFFFD"},
  };
  for (const Case& test : cases) EXPECT_EQ(convert(CP_UTF8, test.bytes), test.expected) << test.name;
}

TEST(CodePagesTest, Utf8NeverReadsPastTheByteCount) {
  // The count cuts a sequence in two: the bytes behind it must not complete it.
  const std::string bytes = "x\xC3\xA9";
  // Two bytes are 'x' and the lead C3. A9 still lies in the buffer, so reading it would give
  // U+00E9 instead of U+FFFD.
  EXPECT_EQ(convert(CP_UTF8, bytes, 2), u"x\uFFFD");
  EXPECT_EQ(convert(CP_UTF8, bytes, 1), u"x");
}

TEST(CodePagesTest, Windows1252MapsEveryByte) {
  struct Case {
    unsigned char byte;
    char16_t expected;
  };
  // Only 0x80 to 0x9F differ from Latin-1. The bytes there without a character (81, 8D, 8F, 90,
  // 9D) keep their own value instead of becoming a replacement character.
  const std::vector<Case> cases = {
      {0x41, u'A'},     {0x7F, 0x007F},  {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x85, 0x2026},
      {0x8A, 0x0160},   {0x8D, 0x008D},  {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019},
      {0x93, 0x201C},   {0x94, 0x201D},  {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9D, 0x009D},
      {0x9F, 0x0178},   {0xA0, 0x00A0},  {0xA9, 0x00A9}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const Case& test : cases) {
    const std::string bytes(1, static_cast<char>(test.byte));
    EXPECT_EQ(convert(CP_ACP, bytes), std::u16string(1, test.expected)) << "byte " << int(test.byte);
  }
}

TEST(CodePagesTest, Windows1252KeepsLengthAndLineEnds) {
  const std::string page = "<p>Caf\xE9 \x93quoted\x94</p>\r\n";
  EXPECT_EQ(convert(CP_ACP, page), u"<p>Caf\u00E9 \u201Cquoted\u201D</p>\r\n");
}

TEST(CodePagesTest, MinusOneConvertsUpToAndWithTheTerminator) {
  // With -1 the three characters and their terminator make 4 units; the text behind the zero must
  // not be counted.
  const std::string bytes = std::string("ab\xE9", 3) + '\0' + "never read";
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.c_str(), -1, nullptr, 0), 4);
  EXPECT_EQ(convert(CP_ACP, bytes, -1), std::u16string(u"ab\u00E9\0", 4));
  // Empty text with -1 still yields its terminator, whereas a count of 0 is refused.
  EXPECT_EQ(convert(CP_UTF8, "", -1), std::u16string(1, u'\0'));
}

TEST(CodePagesTest, OutputThatDoesNotFitGivesZeroAndWritesNothing) {
  const std::string bytes = "\xE2\x82\xAC\xE2\x82\xAC" "ab";  // 4 units
  std::u16string out(8, u'#');
  // Two euro signs and 'a' would fit in 3 units, but the result is all or nothing.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), 8, out.data(), 3), 0);
  EXPECT_EQ(out, std::u16string(8, u'#'));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), 8, out.data(), 4), 4);
  // The fifth unit is still '#': with an explicit byte count no terminator is added.
  EXPECT_EQ(out.substr(0, 5), u"\u20AC\u20ACab#");
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, out.data(), 2), 0);
}

TEST(CodePagesTest, RefusesWhatItCannotConvert) {
  // Each call below has one bad argument. A null output is refused here because its size is 4;
  // with size 0 it would be the length query.
  char16_t out[4] = {};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, 3, out, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, out, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -2, out, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, out, -1), 0);
  EXPECT_EQ(MultiByteToWideChar(1251, 0, "abc", 3, out, 4), 0);  // no other code page on the device
}

}  // namespace
