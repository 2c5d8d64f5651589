// End-to-end tests of the catalogue's names: a data file whose label is empty, names the device cannot
// open, and a remembered path that holds a 0 before its terminator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/game_device.h"

namespace e2e {
namespace {

// A settings file naming the path given as its n units (the caller includes every 0 it wants).
std::vector<uint8_t> settingsBytes(const std::u16string& units) {
  std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(units.size())};
  for (char16_t unit : units) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

std::u16string wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// The data path that the settings file names, read back as text up to its first 0.
std::string rememberedPath(const GameDevice& device) {
  const std::vector<uint8_t> settings = device.readFile("cablora.cfg");
  std::string path;
  for (size_t i = 11; i + 1 < settings.size() && (settings[i] | settings[i + 1]) != 0; i += 2) {
    path.push_back(static_cast<char>(settings[i]));
  }
  return path;
}

void writeSettings(const GameDevice& device, const std::u16string& units) {
  const std::vector<uint8_t> bytes = settingsBytes(units);
  std::ofstream(device.folder() / "cablora.cfg", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(CatalogueNamesTest, AFileNamedDotPdbIsPlayedAsTheFirstEntryAtStartUp) {
  GameDevice device;
  device.writeDataFile(".pdb", {oneTurnPuzzle(5, 5)});
  ASSERT_EQ(device.run({"wait 10"}), 0) << device.errors();
  EXPECT_TRUE(device.events("message box shown").empty());
  EXPECT_TRUE(device.exists(".sav"));
  EXPECT_EQ(rememberedPath(device), device.devicePath(".pdb"));
}

TEST(CatalogueNamesTest, TheItemWithTheEmptyLabelCanBeChosen) {
  GameDevice device;
  device.writeDataFile(".pdb", {oneTurnPuzzle(5, 5)});
  device.writeDataFile("Other.pdb", {oneTurnPuzzle(5, 5)});
  writeSettings(device, wide(device.devicePath("Other.pdb")) + u'\0');
  // The Game menu's third item is the "Game file" submenu; its first item is the empty label.
  ASSERT_EQ(device.run({"key F1", "key DOWN", "key DOWN", "key RIGHT", "key RETURN", "wait 10"}), 0)
      << device.errors();
  EXPECT_TRUE(device.events("message box shown").empty());
  EXPECT_TRUE(device.exists("Other.sav"));
  EXPECT_TRUE(device.exists(".sav"));
  EXPECT_EQ(rememberedPath(device), device.devicePath(".pdb"));
}

TEST(CatalogueNamesTest, ARememberedPathEndsAtItsFirstZero) {
  GameDevice device;
  device.writeDataFile("A.pdb", {oneTurnPuzzle(5, 5)});
  device.writeDataFile("Good.pdb", {oneTurnPuzzle(5, 5)});
  // All units arrived and the last is a 0; the path is what stands before the first 0.
  writeSettings(device, wide(device.devicePath("Good.pdb")) + u'\0' + u"junk" + u'\0');
  ASSERT_EQ(device.run({"wait 10"}), 0) << device.errors();
  EXPECT_TRUE(device.exists("Good.sav"));
  EXPECT_FALSE(device.exists("A.sav"));
}

TEST(CatalogueNamesTest, NamesTheDeviceCannotOpenAreNotListedInTheFirstRunNorLater) {
  GameDevice device;
  for (const char* name : {"*.pdb", "what?.pdb", "back\\slash.pdb", "Good.pdb"}) {
    device.writeDataFile(name, {oneTurnPuzzle(5, 5)});
  }
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(device.run({"key F1", "key DOWN", "key DOWN", "key RIGHT", "key ESCAPE", "key ESCAPE"}), 0)
        << device.errors();
    EXPECT_TRUE(device.events("message box shown").empty()) << "run " << run;
    EXPECT_TRUE(device.exists("Good.sav")) << "run " << run;
    EXPECT_EQ(rememberedPath(device), device.devicePath("Good.pdb")) << "run " << run;
    const auto menus = device.events("menu opened");
    ASSERT_EQ(menus.size(), 2u) << "run " << run;
    EXPECT_NE(menus[1].find("\"text\":\"Good\""), std::string::npos) << menus[1];
    for (const char* left : {"*", "what?", "back"}) {
      EXPECT_EQ(menus[1].find(std::string("\"text\":\"") + left), std::string::npos) << menus[1];
    }
    std::filesystem::remove(device.folder() / "Good.sav");
  }
}

TEST(CatalogueNamesTest, ARememberedPathTheDeviceCannotOpenFallsBackToTheCatalogue) {
  GameDevice device;
  device.writeDataFile("*.pdb", {oneTurnPuzzle(5, 5)});
  device.writeDataFile("Good.pdb", {oneTurnPuzzle(5, 5)});
  writeSettings(device, wide(device.devicePath("*.pdb")) + u'\0');
  ASSERT_EQ(device.run({"wait 10"}), 0) << device.errors();
  EXPECT_TRUE(device.events("message box shown").empty());
  EXPECT_TRUE(device.exists("Good.sav"));
  EXPECT_EQ(rememberedPath(device), device.devicePath("Good.pdb"));
}

}  // namespace
}  // namespace e2e
