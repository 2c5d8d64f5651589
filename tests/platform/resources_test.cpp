// Tests of the device's resources: finding, loading and sizing, the string table, the program's menu
// and menu bars, the GIF loader's refusals, and the system metrics.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/resources/gif_decoder.h"
#include "platform/resources/program_module.h"
#include "platform/resources/resource_table.h"
#include "platform/resources/screen_metrics.h"
#include "platform/resources/shell_image_loader.h"

namespace {

using device::programInstance;

// Copies a resource of the program out by way of find, load, lock and size. A resource that is not
// found gives an empty vector, so comparing with expected bytes then fails without reading through
// a null handle.
std::vector<uint8_t> resourceBytes(LPCWSTR name, LPCWSTR type) {
  HRSRC resource = FindResourceW(programInstance(), name, type);
  if (!resource) return {};
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(programInstance(), resource)));
  return std::vector<uint8_t>(bytes, bytes + SizeofResource(programInstance(), resource));
}

// Writes each value as two bytes, low byte first: 40006, which is 0x9C46, becomes 0x46, 0x9C.
std::vector<uint8_t> words(std::initializer_list<uint16_t> values) {
  std::vector<uint8_t> bytes;
  for (uint16_t value : values) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
  }
  return bytes;
}

// Menu-template pieces: a flags word, a command word, a terminated UTF-16LE text.
void addText(std::vector<uint8_t>& bytes, std::u16string_view text) {
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  // The terminator is a whole UTF-16 unit, so two zero bytes. An empty text consists of these
  // alone.
  bytes.push_back(0);
  bytes.push_back(0);
}
// A popup has no command word: its text follows the flags directly, and its items come right after
// it.
void addPopup(std::vector<uint8_t>& bytes, uint16_t flags, std::u16string_view text) {
  auto flagWord = words({flags});
  bytes.insert(bytes.end(), flagWord.begin(), flagWord.end());
  addText(bytes, text);
}
// Unlike a popup, an item has its command id between the flags and the text.
void addItem(std::vector<uint8_t>& bytes, uint16_t flags, uint16_t id, std::u16string_view text) {
  auto head = words({flags, id});
  bytes.insert(bytes.end(), head.begin(), head.end());
  addText(bytes, text);
}

TEST(ResourceLookup, FindsByNumberAndByNameWithoutRegardToCase) {
  struct Case {
    const char* what;
    HMODULE module;
    LPCWSTR name;
    LPCWSTR type;
    bool found;
  };
  const HMODULE program = programInstance();
  // An invented module handle that differs from the program's.
  const HMODULE other = reinterpret_cast<HMODULE>(uintptr_t{0x70000002});
  // Type and name must both match: number 102 exists as a menu bar but not as a menu or a page.
  // Numbers and strings are kept apart, so the text "101" does not find menu 101, while two
  // strings match whatever their case.
  const Case cases[] = {
      {"menu 101", program, MAKEINTRESOURCEW(101), RT_MENU, true},
      {"there is no menu 102", program, MAKEINTRESOURCEW(102), RT_MENU, false},
      {"menu bar 102", program, MAKEINTRESOURCEW(102), RT_RCDATA, true},
      {"page 104", program, MAKEINTRESOURCEW(104), RT_HTML, true},
      {"there is no page 102", program, MAKEINTRESOURCEW(102), RT_HTML, false},
      {"a numeric type does not match a string type", program, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(0), false},
      {"marker by its names", program, u"HI_RES_AWARE", u"CEUX", true},
      {"marker, names in another case", program, u"hi_res_Aware", u"ceux", true},
      {"a string name does not match a number", program, u"101", RT_MENU, false},
      {"the null module is the program's", nullptr, MAKEINTRESOURCEW(101), RT_MENU, true},
      {"another module has no resources", other, MAKEINTRESOURCEW(101), RT_MENU, false},
      {"null name", program, nullptr, RT_MENU, false},
  };
  for (const Case& c : cases) EXPECT_EQ(FindResourceW(c.module, c.name, c.type) != nullptr, c.found) << c.what;
}

TEST(ResourceLookup, BadHandlesGiveNothing) {
  // A handle value that no lookup returned. Each call has to answer it with null or 0 and must not
  // treat it as a pointer.
  HRSRC forged = reinterpret_cast<HRSRC>(uintptr_t{0x60000999});
  EXPECT_EQ(LoadResource(programInstance(), forged), nullptr);
  EXPECT_EQ(LockResource(reinterpret_cast<HGLOBAL>(forged)), nullptr);
  EXPECT_EQ(SizeofResource(programInstance(), forged), 0u);
  EXPECT_EQ(SizeofResource(programInstance(), nullptr), 0u);

  // A handle of one table is dead once another table is served.
  HRSRC menu = FindResourceW(programInstance(), MAKEINTRESOURCEW(101), RT_MENU);
  ASSERT_NE(menu, nullptr);
  // Putting a table in place ends earlier handles, even when it is the program's own table.
  device::useResourceTable(cabloraResourceTable, cabloraResourceCount);
  EXPECT_EQ(SizeofResource(programInstance(), menu), 0u);
  // Goes back to the default table, on which the other tests rely.
  device::useResourceTable(nullptr, 0);
}

TEST(ResourceLookup, ProgramMenuIsTheClassicTemplate) {
  // A classic menu template opens with two zero words. After that, 0x10 marks a popup and 0x80 the
  // last entry of its level: Exit closes the Game menu, and Puzzle, with 0x90, is both a popup and
  // the last one on the bar. A separator is an entry with zero flags, id 0 and empty text.
  std::vector<uint8_t> expected = words({0, 0});
  addPopup(expected, 0x10, u"Game");
  addItem(expected, 0, 40006, u"About");
  addItem(expected, 0, 40007, u"View score");
  addItem(expected, 0, 0, u"");
  addItem(expected, 0, 0, u"");
  addItem(expected, 0x80, 40005, u"Exit");
  addPopup(expected, 0x90, u"Puzzle");
  addItem(expected, 0x80, 50000, u"Puzzle 1");
  EXPECT_EQ(resourceBytes(MAKEINTRESOURCEW(101), RT_MENU), expected);
}

TEST(ResourceLookup, MenuBarsAndMarkerAreTheirWords) {
  EXPECT_EQ(resourceBytes(MAKEINTRESOURCEW(101), RT_RCDATA),
            words({101, 2, 0xFFFE, 40001, 4, 0x18, 1025, 0, 0, 0xFFFE, 40002, 4, 0x18, 1026, 0, 1}));
  EXPECT_EQ(resourceBytes(MAKEINTRESOURCEW(102), RT_RCDATA), words({102, 1, 0xFFFE, 2, 4, 0x10, 1028, 0, 0xFFFF}));
  EXPECT_EQ(resourceBytes(u"HI_RES_AWARE", u"CEUX"), words({1}));
  // The lookup calls do not give a resource's language, so the table is searched directly. The
  // null check comes first because numbered resources may have no name, and a string view cannot
  // be made from null.
  for (size_t i = 0; i < cabloraResourceCount; ++i) {
    if (cabloraResourceTable[i].name && std::u16string_view(cabloraResourceTable[i].name) == u"HI_RES_AWARE") {
      EXPECT_EQ(cabloraResourceTable[i].language, 1033);
    }
  }
}

TEST(StringTable, ProgramTexts) {
  struct Case {
    UINT id;
    std::u16string_view text;
  };
  const Case cases[] = {
      {1025, u"Game"},
      {1026, u"Puzzle"},
      {1028, u"Close"},
      {1031, u"Game file"},
      {2049, u"No data file!\nPlease reinstall the game!"},
      {2052, u"Well done!\nDo you want to move on to the next puzzle?"},
      {2053, u"Oops, you didn't make it...out of turns!\nPeople get fired for that, you know.\n"
             u"Be glad your boss is not around this time."},
      {2054, u"Download more..."},
  };
  for (const Case& c : cases) {
    std::array<char16_t, 1024> buffer{};
    // The result is the length without the terminator. The buffer starts zeroed and is far longer
    // than the texts.
    EXPECT_EQ(LoadStringW(programInstance(), c.id, buffer.data(), 1024), static_cast<int>(c.text.size())) << c.id;
    EXPECT_EQ(std::u16string_view(buffer.data()), c.text) << c.id;
  }
  std::array<char16_t, 1024> buffer{};
  // This text is checked just by its opening sentence and by the link words that must occur in it.
  LoadStringW(programInstance(), 2051, buffer.data(), 1024);
  std::u16string_view congratulations(buffer.data());
  EXPECT_TRUE(congratulations.starts_with(u"Well...congratulations, you've done it!\n"));
  EXPECT_NE(congratulations.find(u"Download more..."), std::u16string_view::npos);
}

TEST(StringTable, CopiesAtMostOneLessThanAskedAndTerminates) {
  struct Case {
    int bufferMax;
    int result;
    std::u16string_view text;
  };
  // Text 1031 has nine characters. A limit of 5 leaves room for four and the terminator, "Game";
  // 10 is the smallest that holds it all, and 11 gains nothing. A limit of 1 stores the terminator
  // alone and returns 0.
  const Case cases[] = {{5, 4, u"Game"}, {10, 9, u"Game file"}, {11, 9, u"Game file"}, {2, 1, u"G"}, {1, 0, u""}};
  for (const Case& c : cases) {
    std::array<char16_t, 16> buffer;
    buffer.fill(u'#');
    EXPECT_EQ(LoadStringW(programInstance(), 1031, buffer.data(), c.bufferMax), c.result) << c.bufferMax;
    EXPECT_EQ(std::u16string_view(buffer.data()), c.text) << c.bufferMax;
    // The index `bufferMax` is the first element the call may not touch. The buffer's 16 elements
    // leave room for this check even at the largest limit, 11.
    EXPECT_EQ(buffer[static_cast<size_t>(c.bufferMax)], u'#') << "wrote past the buffer of " << c.bufferMax;
  }
}

TEST(StringTable, MissingTextsAndTheReadOnlyForm) {
  std::array<char16_t, 8> buffer;
  buffer.fill(u'#');
  EXPECT_EQ(LoadStringW(programInstance(), 1027, buffer.data(), 8), 0);
  // A missing text still empties the buffer, so a caller that ignores the result sees an empty
  // string and not old contents.
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(LoadStringW(reinterpret_cast<HINSTANCE>(uintptr_t{0x70000005}), 1025, buffer.data(), 8), 0);
  // The id must not be cut to 16 bits, which would turn it into 1025 and return "Game".
  EXPECT_EQ(LoadStringW(programInstance(), 0x10000 + 1025, buffer.data(), 8), 0);

  LPCWSTR text = nullptr;
  // With a limit of 0 the call copies nothing: it stores a pointer to the resource's own text in
  // the place given and returns the length. The text need not be terminated there, so it is read
  // by that length.
  EXPECT_EQ(LoadStringW(programInstance(), 1031, reinterpret_cast<LPWSTR>(&text), 0), 9);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string_view(text, 9), u"Game file");
}

std::vector<uint8_t> readFixture(const std::string& name) {
  // Read as raw bytes; a fixture that is missing gives an empty vector, which the size check in
  // the test catches.
  std::ifstream in(std::string(CABLORA_SOURCE_DIR) + "/tests/data/malformed/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 2 x 1 GIF89a: a two-colour table (red, blue) and the pixels red, blue.
const uint8_t kTwoPixelGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x80, 0x00,
                                0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x2c, 0x00, 0x00, 0x00, 0x00,
                                0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0a, 0x00, 0x3b};

TEST(GifLoader, DecodesASmallGif) {
  std::optional<device::Surface> image = device::decodeGif(kTwoPixelGif, sizeof kTwoPixelGif);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 2);
  ASSERT_EQ(image->height, 1);
  // Pixels are 0xRRGGBB, so red is the high byte and blue the low one.
  EXPECT_EQ(image->at(0, 0), 0xFF0000u);
  EXPECT_EQ(image->at(1, 0), 0x0000FFu);
}

TEST(GifLoader, RefusesBadHeadersBeforeDecoding) {
  std::vector<uint8_t> absurd = readFixture("gif_absurd_screen.gif");
  // 13 bytes are the GIF signature and screen descriptor and nothing more, the same length that
  // `header` builds.
  ASSERT_EQ(absurd.size(), 13u);
  // Builds the shortest header the reader can accept: 6 signature bytes, width and height with the
  // low byte first, and three zero bytes.
  auto header = [](const char* signature, uint16_t width, uint16_t height) {
    std::vector<uint8_t> bytes(signature, signature + 6);
    for (uint16_t v : {width, height}) {
      bytes.push_back(static_cast<uint8_t>(v & 0xFF));
      bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    bytes.insert(bytes.end(), {0, 0, 0});
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool accepted;
  };
  // Each side may be 1 to 4096 pixels, tried on both sides of the upper limit. Both GIF87a and
  // GIF89a count as signatures, and 12 bytes are one too few for a header.
  const Case cases[] = {
      {"65535 x 65535 (fixture)", absurd, false},
      {"4097 pixels wide", header("GIF89a", 4097, 1), false},
      {"4096 x 4096 is the most", header("GIF89a", 4096, 4096), true},
      {"0 pixels high", header("GIF89a", 10, 0), false},
      {"GIF87a", header("GIF87a", 12, 11), true},
      {"not a GIF", header("GIF90a", 12, 11), false},
      {"cut short", std::vector<uint8_t>(kTwoPixelGif, kTwoPixelGif + 12), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(device::readGifScreenSize(c.bytes.data(), c.bytes.size()).has_value(), c.accepted) << c.what;
    // Even an accepted header has no image data after it, so decoding fails for every case here.
    EXPECT_FALSE(device::decodeGif(c.bytes.data(), c.bytes.size())) << c.what << ": a header alone never decodes";
  }
}

TEST(GifLoader, LoadsGifResourcesByIdAndRefusesAbsurdOnes) {
  std::vector<uint8_t> absurd = readFixture("gif_absurd_screen.gif");
  // Entry 103 holds the same good image as 101 but under the numeric type 10, so its refusal can
  // come only from the type.
  const ResourceEntry table[] = {
      {u"GIF", 0, nullptr, 101, 0, kTwoPixelGif, sizeof kTwoPixelGif},
      {u"GIF", 0, nullptr, 102, 0, absurd.data(), static_cast<DWORD>(absurd.size())},
      {nullptr, 10, nullptr, 103, 0, kTwoPixelGif, sizeof kTwoPixelGif},
  };
  device::useResourceTable(table, std::size(table));
  EXPECT_TRUE(device::loadGifResource(programInstance(), 101));
  EXPECT_FALSE(device::loadGifResource(programInstance(), 102)) << "absurd size";
  EXPECT_FALSE(device::loadGifResource(programInstance(), 103)) << "not of type GIF";
  EXPECT_FALSE(device::loadGifResource(programInstance(), 104)) << "missing";
  EXPECT_EQ(SHLoadImageResource(programInstance(), 102), nullptr);
  EXPECT_EQ(SHLoadImageResource(programInstance(), 104), nullptr);
  // The table and the bytes of the absurd image are locals of this test, so the device must let go
  // of them before they are destroyed.
  device::useResourceTable(nullptr, 0);
}

TEST(GifLoader, ProgramArtworkDecodesAtItsSizes) {
  struct Case {
    UINT id;
    int width;
    int height;
  };
  const Case cases[] = {{101, 12, 11},  {102, 79, 15},  {103, 23, 840},  {104, 24, 1008},
                        {105, 16, 56},  {106, 61, 30},  {107, 101, 142}, {108, 241, 52}};
  for (const Case& c : cases) {
    std::optional<device::Surface> image = device::loadGifResource(programInstance(), c.id);
    ASSERT_TRUE(image) << c.id;
    EXPECT_EQ(image->width, c.width) << c.id;
    EXPECT_EQ(image->height, c.height) << c.id;
  }
  // 0 is no artwork, and 109 is the first number after the last image.
  EXPECT_FALSE(device::loadGifResource(programInstance(), 0));
  EXPECT_FALSE(device::loadGifResource(programInstance(), 109));

  // The same artwork through the shell call arrives as a GDI bitmap. It must have the size found
  // above for 104, and the caller has to delete it.
  HBITMAP tiles = SHLoadImageResource(programInstance(), 104);
  ASSERT_NE(tiles, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectW(tiles, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 24);
  EXPECT_EQ(info.bmHeight, 1008);
  EXPECT_TRUE(DeleteObject(tiles));
  EXPECT_EQ(SHLoadImageResource(programInstance(), 109), nullptr);
}

TEST(ResourceLookup, IconGroupNamesItsTwoImages) {
  std::vector<uint8_t> group = resourceBytes(MAKEINTRESOURCEW(101), RT_GROUP_ICON);
  // An icon group is a 6-byte header and 14 bytes for each image; the header's words are 0, 1 for
  // icons, and the count.
  ASSERT_EQ(group.size(), 6u + 2 * 14);
  EXPECT_EQ(std::vector<uint8_t>(group.begin(), group.begin() + 6), words({0, 1, 2}));
  for (size_t i = 0; i < 2; ++i) {
    const uint8_t* entry = group.data() + 6 + i * 14;
    // Bytes 12 and 13 of an entry are the number of the icon resource and bytes 8 to 11 its size,
    // low byte first. The top byte is widened to unsigned before the shift, as it could otherwise
    // reach the sign bit. A wrong number gives an empty resource and so a size that does not
    // match.
    uint16_t imageId = static_cast<uint16_t>(entry[12] | (entry[13] << 8));
    uint32_t size = entry[8] | (entry[9] << 8) | (entry[10] << 16) | (static_cast<uint32_t>(entry[11]) << 24);
    EXPECT_EQ(resourceBytes(MAKEINTRESOURCEW(imageId), RT_ICON).size(), size) << "image " << i;
  }
  EXPECT_EQ(group[6], 32) << "the first image is 32 pixels wide";
  EXPECT_EQ(group[6 + 14], 16) << "the second is 16";
}

TEST(SystemMetrics, ScreenFromTheDeviceAndTheMenuBar) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 320);
  // The metrics follow the current screen size at once. The size is shared by the whole process,
  // which is why the last line of this test sets it back.
  device::setScreenSize(320, 240);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
  // One bad side refuses the whole call: the valid height of 100 is dropped as well and the screen
  // stays 320 wide.
  device::setScreenSize(0, 100);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320) << "a size below 1 pixel is refused";
  // The same 26 rows that the menu bar covers at the bottom of a 320-pixel screen, y 294 to 319.
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 26);
  EXPECT_EQ(GetSystemMetrics(2), 0);
  device::setScreenSize(240, 320);
}

}  // namespace
