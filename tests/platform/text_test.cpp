// Tests of the device's text helpers: case folding, _wcsicmp, lstrlenW and UTF-8 conversion.
#include <gtest/gtest.h>

#include "platform.h"
#include "platform/services/utf8.h"
#include "platform/services/wildcard_pattern.h"

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

TEST(Text, WcsicmpFoldsLettersThenComparesCodes) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int expected;
  };
  const Case cases[] = {
      {u"Cablora01.PDB", u"cablora01.pdb", 0},
      {u"Cablora.pdb", u"Cablora01.PDB", -1},  // the dot sorts before the digit
      {u"Z", u"a", 1},
      {u"[", u"a", -1},  // folded to lower case first, so [ (0x5B) stays below a (0x61)
      {u"_", u"A", -1},
      {u"\u00c0\u00de", u"\u00e0\u00fe", 0},
      {u"\u00d7", u"\u00f7", -1},  // the multiplication sign is no letter
      {u"\u0100", u"\u0101", -1},  // beyond Latin-1 nothing folds
      {u"ab", u"abc", -1},
      {u"", u"", 0},
      {nullptr, u"", 0},
      {nullptr, u"a", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(_wcsicmp(c.a, c.b)), c.expected);
    EXPECT_EQ(sign(_wcsicmp(c.b, c.a)), -c.expected);
  }
}

TEST(Text, LstrlenCountsUpToTheTerminator) {
  EXPECT_EQ(lstrlenW(u"Cablora"), 7);
  EXPECT_EQ(lstrlenW(u""), 0);
  EXPECT_EQ(lstrlenW(nullptr), 0);
}

TEST(Text, Utf8ConversionRoundTripsAndReplacesMalformedInput) {
  const std::u16string text = u"A\u00e9\u20ac\U0001F600";
  const std::string bytes = "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
  EXPECT_EQ(device::utf8FromUtf16(text), bytes);
  EXPECT_EQ(device::utf16FromUtf8(bytes), text);
  EXPECT_TRUE(device::isValidUtf8(bytes));
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const Case malformed[] = {
      {"a\xff" "b", u"a\ufffdb"},
      {"\xc0\xaf", u"\ufffd\ufffd"},    // overlong
      {"\xe2\x82", u"\ufffd"},          // cut short
      {"\xed\xa0\x80", u"\ufffd"},      // an encoded surrogate
  };
  for (const Case& c : malformed) {
    EXPECT_FALSE(device::isValidUtf8(c.bytes));
    EXPECT_EQ(device::utf16FromUtf8(c.bytes), c.text);
  }
  EXPECT_EQ(device::utf8FromUtf16(std::u16string(1, char16_t{0xD800})), "\xef\xbf\xbd");
}

// Host names keep every byte: one that is not part of good UTF-8 becomes a lone surrogate that gives
// the same byte back, so two names that differ only there stay two names.
TEST(Text, HostNamesRoundTripWhateverTheirBytes) {
  auto lone = [](unsigned byte) { return std::u16string(1, static_cast<char16_t>(0xDC00 + byte)); };
  struct Case {
    std::string host;
    std::u16string device;
  };
  const Case cases[] = {
      {"caf\xc3\xa9.pdb", u"caf\u00e9.pdb"},
      {"caf\xe8.pdb", u"caf" + lone(0xe8) + u".pdb"},
      {"caf\xe9.pdb", u"caf" + lone(0xe9) + u".pdb"},
      {"\xff\x80", lone(0xff) + lone(0x80)},
      {"\xc0\xaf", lone(0xc0) + lone(0xaf)},                       // overlong
      {"\xe2\x82x", lone(0xe2) + lone(0x82) + u"x"},               // cut short
      {"\xed\xa0\x80", lone(0xed) + lone(0xa0) + lone(0x80)},     // an encoded surrogate
      {"\xe8\xc3\xa9", lone(0xe8) + u"\u00e9"},                   // good UTF-8 right after a bad byte
      {"\xf0\x9f\x98\x80", u"\U0001F600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(device::utf16FromHostName(c.host), c.device);
    EXPECT_EQ(device::hostNameFromUtf16(c.device), c.host);
  }
  // Lone surrogates that no host name gives have no byte of their own.
  EXPECT_EQ(device::hostNameFromUtf16(std::u16string(1, char16_t{0xD800}) + u"x" + lone(0x41)), "\xef\xbf\xbdx\xef\xbf\xbd");
}

TEST(Text, WildcardsMatchWithoutRegardToCase) {
  struct Case {
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
  };
  const Case cases[] = {
      {u"*.pdb", u"Cablora01.PDB", true},  {u"*.pdb", u"a.b.pdb", true},   {u"*.pdb", u".pdb", true},
      {u"*.pdb", u"a.pdbx", false},        {u"*.pdb", u"apdb", false},      {u"?.pdb", u"a.pdb", true},
      {u"?.pdb", u"ab.pdb", false},        {u"*", u"anything", true},       {u"*.*", u"noDot", true},
      {u"a*b*c", u"aXbYbZc", true},        {u"a*b*c", u"aXbYcZ", false},    {u"\u00c9*", u"\u00e9t\u00e9", true},
      {u"name.txt", u"NAME.TXT", true},    {u"name.txt", u"name.txt2", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(device::matchesWildcard(c.pattern, c.name), c.matches)
        << device::utf8FromUtf16(c.pattern) << " / " << device::utf8FromUtf16(c.name);
}

}  // namespace
