// Tests of the desktop window's memory: where its file lives, the file's text read and written as
// pure rules, and, under Xvfb, real windows that come back as they were left (the probe program).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "platform/backends/desktop/window_memory.h"
#include "support/xvfb_run.h"
#include "support/temp_folder.h"

namespace {

using device::RememberedWindow;
using device::RememberedWindows;

TEST(WindowMemory, TheFileLivesInTheConfigurationFolder) {
  EXPECT_EQ(device::windowMemoryPath("/x/config", "/home/p"), "/x/config/cablora/desktop-window");
  EXPECT_EQ(device::windowMemoryPath(nullptr, "/home/p"), "/home/p/.config/cablora/desktop-window");
  EXPECT_EQ(device::windowMemoryPath("relative", "/home/p"), "/home/p/.config/cablora/desktop-window");
  EXPECT_EQ(device::windowMemoryPath("", nullptr), std::nullopt);
}

TEST(WindowMemory, WhatIsWrittenReadsBack) {
  RememberedWindows windows;
  windows[{240, 320}] = RememberedWindow{600, 800, false};
  windows[{320, 240}] = RememberedWindow{640, 480, true};
  const std::string text = device::formatRememberedWindows(windows);
  EXPECT_EQ(text, "cablora desktop window 1\n240x320 window 600x800 windowed\n320x240 window 640x480 full-screen\n");
  const auto back = device::parseRememberedWindows(text);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ(back->at({320, 240}).width, 640);
  EXPECT_TRUE(back->at({320, 240}).isFullScreen);
  EXPECT_FALSE(back->at({240, 320}).isFullScreen);
}

TEST(WindowMemory, ADamagedOrUnknownTextIsNoMemory) {
  const char* const texts[] = {
      "",
      "cablora desktop window 2\n240x320 window 600x800 windowed\n",  // a later format
      "240x320 window 600x800 windowed\n",                           // no format line
      "cablora desktop window 1\n240x320 window 600x800\n",           // no mode
      "cablora desktop window 1\n240x320 window 600x800 sideways\n",
      "cablora desktop window 1\n240x320 window 600x800 windowed extra\n",
      "cablora desktop window 1\n240x320 window 0x800 windowed\n",
      "cablora desktop window 1\n240x320 window -5x800 windowed\n",
      "cablora desktop window 1\n240x320 window 99999x800 windowed\n",
      "cablora desktop window 1\n240x320 window 600x800x3 windowed\n",
      "cablora desktop window 1\n240x320 window 0600x800 windowed\n",
      "cablora desktop window 1\n240x320 size 600x800 windowed\n",
      "cablora desktop window 1\n240x320 window 600x800 windowed\n240x320 window 700x900 windowed\n",  // twice
  };
  for (const char* text : texts) EXPECT_FALSE(device::parseRememberedWindows(text).has_value()) << text;
}

TEST(WindowMemory, RealWindowsComeBackAsTheyWereLeft) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  support::TempFolder config;
  const std::string errors = config.host() + "/probe-errors.txt";
  const int status = std::system((support::xvfbRun() + " -s '-screen 0 1024x768x24' " +
                                  std::string(CABLORA_WINDOW_MEMORY_PROBE) + " " + config.host() + " 2> " + errors).c_str());
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
  // The one damaged file read says so once, in one line, and the device says nothing else (the
  // display's libraries may add lines of their own).
  std::string said;
  std::string line;
  while (std::getline(text, line))
    if (line.rfind("cablora:", 0) == 0) said += line + "\n";
  EXPECT_EQ(said, "cablora: ignoring " + config.host() + "/cablora/desktop-window: not a window size this version keeps\n")
      << text.str();
}

}  // namespace
