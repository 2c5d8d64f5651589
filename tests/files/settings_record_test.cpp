// Tests of the settings file: the bytes written, and which stored paths a read takes or refuses, from
// small files made for each case.
#include "files/settings_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using support::TempFolder;

// The text goes through c_str(), so it ends at its first 0; one of more than 259 characters gives
// an empty path.
PathBuffer pathOf(const std::u16string& text) {
  PathBuffer path;
  path.assign(text.c_str());
  return path;
}

// Copies by length rather than up to the terminator, so a 0 left inside the stored text would make
// a comparison fail.
std::string ascii(const PathBuffer& path) { return std::string(path.chars, path.chars + path.length); }

// The 11-byte header with the count n, then the given units little-endian.
std::vector<uint8_t> settingsBytes(int count, const std::u16string& units) {
  // The count is in UTF-16 units and includes the terminator. It is not checked against the units
  // given, which lets a case state a count that does not match its path.
  std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(count)};
  for (char16_t unit : units) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

// Works on its own copy, so one whole file can serve several cases.
std::vector<uint8_t> cutTo(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(SettingsRecord, ReadsOrRefusesTheStoredPath) {
  const std::u16string path = u"\\dir\\Cablora01.pdb";
  // 18 characters and the terminator make the count 19 and the file 11 + 2 * 19 = 49 bytes.
  const std::vector<uint8_t> whole = settingsBytes(19, path + u'\0');
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool hasPath;
    std::string stored;
  };
  // The last counted unit decides: of the texts with a 0 inside, the 8 units end in 'n' and are
  // refused, while the 10 units end in 0 and are taken up to the first 0. The explicit length 10
  // is needed because a plain literal would stop at that first 0. Cutting one byte off the whole
  // file halves its terminator, which is enough to refuse the path.
  const Case cases[] = {
      {"a whole path", whole, true, "\\dir\\Cablora01.pdb"},
      {"any tag and reserved fields",
       [&] {
         auto b = whole;
         b[0] = 7;
         b[5] = 9;
         return b;
       }(),
       true, "\\dir\\Cablora01.pdb"},
      {"bytes after the path",
       [&] {
         auto b = whole;
         b.push_back(0x41);
         return b;
       }(),
       true, "\\dir\\Cablora01.pdb"},
      {"a 0 inside and no 0 at the end", settingsBytes(8, std::u16string(u"\\dir\0junk\0", 10).substr(0, 8)), false,
       ""},
      {"a 0 inside a terminated path ends it there", settingsBytes(10, std::u16string(u"\\dir\0junk\0", 10)), true,
       "\\dir"},
      {"a path of one 0", settingsBytes(1, std::u16string(1, u'\0')), true, ""},
      {"count 0", settingsBytes(0, u""), false, ""},
      {"no terminator", settingsBytes(18, path), false, ""},
      {"the path cut short", cutTo(whole, whole.size() - 1), false, ""},
      {"the path missing", cutTo(whole, 11), false, ""},
      {"the count missing", cutTo(whole, 10), false, ""},
      {"a reserved field cut", cutTo(whole, 7), false, ""},
      {"the tag cut", cutTo(whole, 3), false, ""},
      {"an empty file", {}, false, ""},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    folder.write("game.cfg", c.bytes);
    SettingsRecord record;
    // Load returns true for each of these files, even the empty one: the result tells that a file
    // was there, and hasStoredPath whether its path was taken.
    EXPECT_TRUE(record.load(pathOf(folder.device("game.cfg")))) << c.what;
    // Checked apart from the text, since a path of a single 0 is taken and yet is as empty as a
    // refused one.
    EXPECT_EQ(record.hasStoredPath, c.hasPath) << c.what;
    EXPECT_EQ(ascii(record.storedPath), c.stored) << c.what;
  }
}

TEST(SettingsRecord, AMissingFileIsNoSettingsFile) {
  TempFolder folder;
  SettingsRecord record;
  // Only here does load return false, which sets a missing file apart from one without a usable
  // path.
  EXPECT_FALSE(record.load(pathOf(folder.device("game.cfg"))));
  EXPECT_FALSE(record.hasStoredPath);
}

TEST(SettingsRecord, SaveWritesTheHeaderAndThePathWithItsTerminator) {
  TempFolder folder;
  SettingsRecord record;
  record.storedPath = pathOf(u"\\dir\\Cablora01.pdb");
  record.save(pathOf(folder.device("game.cfg")));
  // The terminator is added by hand because the string made from the literal does not include it
  // among its units.
  EXPECT_EQ(folder.readBytes("game.cfg"), settingsBytes(19, std::u16string(u"\\dir\\Cablora01.pdb") + u'\0'));
  SettingsRecord reread;
  ASSERT_TRUE(reread.load(pathOf(folder.device("game.cfg"))));
  EXPECT_TRUE(reread.hasStoredPath);
  EXPECT_EQ(ascii(reread.storedPath), "\\dir\\Cablora01.pdb");
}

// A count cannot describe 255 characters and a terminator, so n > 255 is never written: such a path
// is stored as no path, and reading it back refuses it.
TEST(SettingsRecord, APathTooLongForTheCountIsStoredAsNoPath) {
  TempFolder folder;
  struct Case {
    size_t length;
    int count;
  };
  // 254 characters and the terminator just fill a one-byte count; 255 would need 256, which a byte
  // cannot hold. 259 is the longest text the path buffer takes.
  const Case cases[] = {{254, 255}, {255, 0}, {259, 0}};
  for (const Case& c : cases) {
    SettingsRecord record;
    record.storedPath = pathOf(u"\\" + std::u16string(c.length - 1, u'd'));
    // Every case saves to the same file, so the second must also shrink it from 521 bytes to 11.
    record.save(pathOf(folder.device("game.cfg")));
    const std::vector<uint8_t> bytes = folder.readBytes("game.cfg");
    // Stops the test here if the header is short, as bytes[10] is read next.
    ASSERT_GE(bytes.size(), 11u) << c.length;
    EXPECT_EQ(bytes[10], c.count) << c.length;
    EXPECT_EQ(bytes.size(), 11u + 2u * static_cast<size_t>(c.count)) << c.length;
    SettingsRecord reread;
    ASSERT_TRUE(reread.load(pathOf(folder.device("game.cfg"))));
    EXPECT_EQ(reread.hasStoredPath, c.count != 0) << c.length;
    EXPECT_EQ(static_cast<size_t>(reread.storedPath.length), c.count != 0 ? c.length : 0) << c.length;
  }
}

}  // namespace
