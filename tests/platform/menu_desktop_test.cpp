// The desktop smoke test of the menus: under Xvfb, xdotool's mouse opens a menu from the menu bar and
// closes it with a click outside, on a real window of the desktop device (the probe program).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "support/temp_folder.h"
#include "support/xvfb_run.h"

namespace {

bool hasProgram(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

TEST(MenuDesktop, TheMouseOpensAndClosesAMenu) {
  if (!hasProgram("xvfb-run") || !hasProgram("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  // The device's screen is 240x320 at scale 1: the Game button is at (60, 305) of the window, and
  // (120, 60) lies on the program's window, clear of the menu. Each action waits (bounded) for the
  // probe to say that the one before took effect, never for a fixed pause, so a loaded machine only
  // makes the test slower.
  support::TempFolder folder;
  const std::string said = folder.host("said.txt").string();
  std::string clicks =
      "await() { i=0; until grep -qx \"$1\" " + said + "; do i=$((i+1)); [ $i -le 600 ] || exit 9; sleep 0.05; done; }; "
      "w=$(xdotool search --sync --onlyvisible --name '^Cablora$' | head -n 1); await shown; "
      "xdotool mousemove --window \"$w\" 60 305 click 1; await 'menu opened'; "
      "xdotool mousemove --window \"$w\" 120 60 click 1; await 'menu closed'; "
      "xdotool mousemove --window \"$w\" 120 60 click 1; ";
  std::string script = std::string(CABLORA_MENU_DESKTOP_PROBE) + " > " + said + " & probe=$!; " + clicks + "wait $probe";
  // The desktop remembers its window under the configuration folder: the test's own.
  std::string command = "XDG_CONFIG_HOME=" + folder.host() + " " + support::xvfbRun() + " -s '-screen 0 800x600x24' sh -c '" + [&] {
    std::string quoted;
    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted;
  }() + "'";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the probe's messages are above";
}

}  // namespace
