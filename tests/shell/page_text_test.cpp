// Tests of loadPageText: decoding by byte-order mark (UTF-16, UTF-8, else the system code page) on
// small pages served in place of the program's resources, and the real About and tutorial pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/wide_text.h"
#include "platform/resources/resource_table.h"
#include "play/page_resource.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A text without a buffer has null chars, from which a string must not be built. Taking the length
// rather than stopping at the terminator keeps any stray null visible in the comparison.
std::u16string contentOf(const WideText& text) { return text.chars ? std::u16string(text.chars, text.length) : u""; }

// Serves one page resource (type 23, id 200) for the length of a test.
class OnePage {
 public:
  // The entry points into bytes_, so it is filled only after the bytes have moved into their final
  // place.
  explicit OnePage(Bytes bytes) : bytes_(std::move(bytes)) {
    entry_ = ResourceEntry{nullptr, 23, nullptr, 200, 0, bytes_.data(), static_cast<DWORD>(bytes_.size())};
    device::useResourceTable(&entry_, 1);
  }
  // Withdraws the table while bytes_ and entry_ still exist, since members are destroyed after
  // this body.
  ~OnePage() { device::useResourceTable(nullptr, 0); }
  // A copy's entry would still point at the first object's bytes, and whichever object died first
  // would withdraw the table from the other.
  OnePage(const OnePage&) = delete;
  OnePage& operator=(const OnePage&) = delete;

 private:
  Bytes bytes_;
  ResourceEntry entry_{};
};

TEST(PageTextTest, DecodesByByteOrderMark) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::u16string expected;
  };
  // After the two-byte mark, 10 bytes leave four little-endian units, with 0xAC 0x20 giving
  // U+20AC. With 3 bytes only half a unit remains, hence the empty text. A bad UTF-8 byte costs
  // one U+FFFD and the letter after it survives.
  const std::vector<Case> cases = {
      {"UTF-16, 10 bytes", {0xFF, 0xFE, 'a', 0, 'b', 0, 0xAC, 0x20, 'c', 0}, u"ab\u20ACc"},
      {"UTF-16, 11 bytes: the odd byte is dropped",
       {0xFF, 0xFE, 'a', 0, 'b', 0, 0xAC, 0x20, 'c', 0, 'd'},
       u"ab\u20ACc"},
      {"UTF-16, 3 bytes", {0xFF, 0xFE, 'a'}, u""},
      {"UTF-8 without its mark", {0xEF, 0xBB, 0xBF, 'C', 'a', 'f', 0xC3, 0xA9}, u"Caf\u00E9"},
      {"UTF-8, a bad byte", {0xEF, 0xBB, 0xBF, 'a', 0xFF, 'b'}, u"a\uFFFDb"},
      {"two bytes of a UTF-8 mark are ANSI", {0xEF, 0xBB}, u"\u00EF\u00BB"},
      {"ANSI with the special upper half",
       {'<', 'p', '>', 0x93, 'x', 0x94, 0xA9, 0x80, '\r', '\n'},
       u"<p>\u201Cx\u201D\u00A9\u20AC\r\n"},
      {"one byte", {'x'}, u"x"},
      {"FE FF is no mark", {0xFE, 0xFF}, u"\u00FE\u00FF"},
  };
  for (const Case& test : cases) {
    OnePage page(test.bytes);
    WideText text = loadPageText(200);
    EXPECT_EQ(contentOf(text), test.expected) << test.name;
    EXPECT_EQ(text.length, test.expected.size()) << test.name;
    // An empty result may come without a buffer, so the terminator and capacity are checked only
    // when there is one.
    if (text.chars) {
      EXPECT_EQ(text.chars[text.length], u'\0') << test.name;
      EXPECT_EQ(text.capacity, text.length + 1) << test.name;  // grown once, to exactly its size
    }
    text.release();
  }
}

TEST(PageTextTest, MissingOrEmptyPagesGiveAnEmptyText) {
  OnePage page(Bytes{});
  // Page 200 is served with zero bytes, while 201 and 0 are not in the table; both situations must
  // look the same to the caller. With null chars there is nothing to release.
  for (int id : {200, 201, 0}) {
    WideText text = loadPageText(id);
    EXPECT_EQ(text.length, 0u) << id;
    EXPECT_EQ(text.chars, nullptr) << id;
  }
}

TEST(PageTextTest, AboutPageGetsItsVersionAndIsThreeCharactersShorter) {
  WideText text = loadPageText(101);
  const std::u16string page = contentOf(text);
  ASSERT_FALSE(page.empty());
  const std::u16string start = u"<p>\r\nCablora for Windows Mobile<br />\r\nVersion %%VERSION%%\r\n</p>";
  EXPECT_EQ(page.substr(0, start.size()), start);
  EXPECT_NE(page.find(u"\u00A9"), std::u16string::npos);  // the credits' copyright sign, from 0xA9
  const uint32_t length = text.length;
  text.replaceAll(u"%%VERSION%%", u"5.5.1049");
  // The placeholder has 11 characters and the version 8, so a difference of exactly 3 also shows
  // that it was replaced once.
  EXPECT_EQ(text.length, length - 3);
  // Read again because page is a copy made before the replacement.
  const std::u16string replaced = contentOf(text);
  EXPECT_NE(replaced.find(u"Version 5.5.1049\r\n"), std::u16string::npos);
  EXPECT_EQ(replaced.find(u"%%VERSION%%"), std::u16string::npos);
  text.release();
}

TEST(PageTextTest, TutorialPagesAreThere) {
  struct Case {
    int id;
    std::u16string start;
  };
  const std::vector<Case> cases = {
      {104, u"<p>Welcome to Cablora!</p>\r\n"},
      {105, u"<p>The network lines can also be adjusted.</p>\r\n"},
      {106, u"<p>Server outputs can also be adjusted...</p>\r\n"},
      {107, u"<p>Are you getting the hang of it yet?</p>\r\n"},
  };
  for (const Case& test : cases) {
    WideText text = loadPageText(test.id);
    // On an empty text substr(0, n) gives an empty string instead of throwing, so a missing page
    // fails the comparison and the loop goes on to the next.
    EXPECT_EQ(contentOf(text).substr(0, test.start.size()), test.start) << test.id;
    text.release();
  }
  EXPECT_EQ(loadPageText(102).chars, nullptr);  // no page 102
}

}  // namespace
