// Tests of the device's command-line options: defaults, every option in both spellings, and mistakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device_options.h"

namespace {

using device::DeviceOptions;
using device::parseDeviceOptions;
using Action = device::ParsedOptions::Action;

TEST(DeviceOptions, DefaultsAreAWindowedPortraitDevice) {
  auto parsed = parseDeviceOptions({});
  ASSERT_EQ(parsed.action, Action::Run);
  EXPECT_EQ(parsed.options.screenWidth, 240);
  EXPECT_EQ(parsed.options.screenHeight, 320);
  // Zero stands for "not given". It cannot be typed: `--scale 0` is among the mistakes below.
  EXPECT_EQ(parsed.options.scale, 0) << "the largest scale that fits";
  EXPECT_FALSE(parsed.options.isHeadless);
  EXPECT_TRUE(parsed.options.folder.empty());
  EXPECT_TRUE(parsed.options.scriptPath.empty());
  EXPECT_TRUE(parsed.options.logPath.empty());
}

TEST(DeviceOptions, GoodCommandLinesSetTheirOptions) {
  // The expected fields follow the arguments in the order width, height, scale, headless, folder,
  // script, log; whatever a row does not set must keep its default.
  struct Case {
    std::vector<std::string> arguments;
    int width, height, scale;
    bool isHeadless;
    std::string folder, script, log;
  };
  // Both spellings, `--name value` and `--name=value`, must give the same result. A script turns
  // headless on by itself, even without `--headless`. The limits 32, 4096 and 16 are themselves
  // allowed, and of a repeated option the last one counts, so 100x100 followed by 200x150 gives
  // 200x150.
  const Case cases[] = {
      {{"--screen", "240x240"}, 240, 240, 0, false, "", "", ""},
      {{"--screen=320x240"}, 320, 240, 0, false, "", "", ""},
      {{"--screen", "32x4096"}, 32, 4096, 0, false, "", "", ""},
      {{"--scale", "1"}, 240, 320, 1, false, "", "", ""},
      {{"--scale=4"}, 240, 320, 4, false, "", "", ""},
      {{"--scale=16"}, 240, 320, 16, false, "", "", ""},
      {{"--headless"}, 240, 320, 0, true, "", "", ""},
      {{"--script", "a b.txt"}, 240, 320, 0, true, "", "a b.txt", ""},
      {{"--folder", "games", "--log=run.jsonl"}, 240, 320, 0, false, "games", "", "run.jsonl"},
      {{"--log", "l", "--screen", "480x640", "--scale", "3", "--script=s", "--folder=f"}, 480, 640, 3, true, "f", "s", "l"},
      {{"--screen", "100x100", "--screen", "200x150"}, 200, 150, 0, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    auto parsed = parseDeviceOptions(c.arguments);
    // A failed ASSERT leaves the whole test, so later rows do not run; the trace above tells which
    // command line it was.
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
    EXPECT_EQ(parsed.options.screenWidth, c.width);
    EXPECT_EQ(parsed.options.screenHeight, c.height);
    EXPECT_EQ(parsed.options.scale, c.scale);
    EXPECT_EQ(parsed.options.isHeadless, c.isHeadless);
    EXPECT_EQ(parsed.options.folder, c.folder);
    EXPECT_EQ(parsed.options.scriptPath, c.script);
    EXPECT_EQ(parsed.options.logPath, c.log);
  }
}

TEST(DeviceOptions, HelpAndVersionWinOverEverythingBeforeAMistake) {
  EXPECT_EQ(parseDeviceOptions({"--scale", "2", "--help"}).action, Action::ShowHelp);
  EXPECT_EQ(parseDeviceOptions({"-h"}).action, Action::ShowHelp);
  // Arguments are taken from left to right: `--version` decides before `--bogus` is reached, so
  // the unknown option is not reported.
  EXPECT_EQ(parseDeviceOptions({"--version", "--bogus"}).action, Action::ShowVersion);
  EXPECT_NE(device::deviceUsage().find("--screen WxH"), std::string::npos);
}

TEST(DeviceOptions, MistakesAreNamed) {
  struct Case {
    std::vector<std::string> arguments;
    std::string mentions;
  };
  // A following word that starts with two dashes is not taken as a value, so `--screen --headless`
  // lacks one, while -240x320 is taken and fails on its form. A number too large to read,
  // 99999999999, is reported as bad form, not as out of range; 31 and 4097 lie just outside the
  // range. An empty `--scale=` gets the range message, an empty `--folder=` a message of its own.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"game.pdb"}, "unknown option 'game.pdb'"},
      {{"--headless=yes"}, "unknown option '--headless=yes'"},
      {{"--screen"}, "--screen needs a value"},
      {{"--screen", "--headless"}, "--screen needs a value"},
      {{"--screen", "240"}, "WIDTHxHEIGHT"},
      {{"--screen", "240x"}, "WIDTHxHEIGHT"},
      {{"--screen", "x320"}, "WIDTHxHEIGHT"},
      {{"--screen", "240X320"}, "WIDTHxHEIGHT"},
      {{"--screen", "-240x320"}, "WIDTHxHEIGHT"},
      {{"--screen", "240x320x2"}, "WIDTHxHEIGHT"},
      {{"--screen", "31x320"}, "from 32 to 4096"},
      {{"--screen", "240x4097"}, "from 32 to 4096"},
      {{"--screen", "99999999999x320"}, "WIDTHxHEIGHT"},
      {{"--scale", "0"}, "1 to 16"},
      {{"--scale", "17"}, "1 to 16"},
      {{"--scale", "two"}, "1 to 16"},
      {{"--scale="}, "1 to 16"},
      {{"--folder="}, "--folder takes a non-empty value"},
      {{"--log"}, "--log needs a value"},
      {{"--script"}, "--script needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    auto parsed = parseDeviceOptions(c.arguments);
    ASSERT_EQ(parsed.action, Action::Fail);
    // Only a fragment of the message is compared, so the wording around it can change without
    // breaking the test.
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
  }
}

}  // namespace
