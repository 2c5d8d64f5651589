// The desktop's keys end to end: under Xvfb, xdotool presses every key the desktop maps, on a real
// window of the desktop backend (the keys probe), and the probe says which device key arrived; a scale
// too large for the display is reduced with a warning. (F11's full screen is asked of the window
// manager, and Xvfb runs none, so it is not tested here.)
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/xvfb_run.h"

namespace {

bool hasProgram(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

std::string quotedForShell(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

TEST(DesktopKeys, EveryMappedKeyReachesTheDeviceAsItsKey) {
  if (!hasProgram("xvfb-run") || !hasProgram("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  struct Case {
    const char* pressed;  // as xdotool names it
    int deviceKey;
  };
  const std::vector<Case> cases = {
      {"Left", 0x25},   {"Up", 0x26},     {"Right", 0x27}, {"Down", 0x28},   {"Return", 0x0D},
      {"KP_Enter", 0x0D}, {"space", 0x0D}, {"F1", 0x70},   {"F2", 0x71},     {"Escape", 0x1B},
      {"Tab", 0x09},    {"a", 'A'},       {"q", 'Q'},      {"z", 'Z'},       {"0", '0'},
      {"5", '5'},       {"9", '9'},
  };
  support::TempFolder folder;
  const std::string said = folder.host("said.txt").string();
  // Each press waits (bounded) until the probe has said the one before arrived: never a pause.
  std::string script =
      std::string(CABLORA_DESKTOP_KEYS_PROBE) + " > " + said + " & probe=$!; " +
      "await() { i=0; until [ $(wc -l < " + said + ") -ge $1 ]; do i=$((i+1)); [ $i -le 600 ] || exit 9; sleep 0.05; done; }; "
      "await 1; w=$(xdotool search --sync --onlyvisible --name '^Cablora$' | head -n 1); xdotool windowfocus --sync \"$w\"; ";
  for (size_t i = 0; i < cases.size(); ++i)
    script += std::string("xdotool key ") + cases[i].pressed + "; await " + std::to_string(i + 2) + "; ";
  script += "xdotool key Escape Escape; wait $probe";
  const int status = std::system(("XDG_CONFIG_HOME=" + folder.host() + " " + support::xvfbRun() + " -s '-screen 0 800x600x24' sh -c " + quotedForShell(script)).c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the probe's messages are above";
  std::ifstream in(said);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "shown");
  for (const Case& c : cases) {
    ASSERT_TRUE(std::getline(in, line)) << c.pressed;
    EXPECT_EQ(line, "key " + std::to_string(c.deviceKey)) << c.pressed;
  }
}

// The probe under Xvfb on an 800x600 display (remembering its window in the test's folder) with `steps` run against its window `$w` once it is
// shown (`await N` waits for N lines from it); two presses of Escape end it. The shell's exit code.
int runProbe(const support::TempFolder& folder, const std::string& probeArguments, const std::string& steps) {
  const std::string said = folder.host("said.txt").string();
  const std::string script =
      std::string(CABLORA_DESKTOP_KEYS_PROBE) + " " + probeArguments + " > " + said + " 2> " +
      folder.host("errors.txt").string() + " & probe=$!; " +
      "await() { i=0; until [ $(wc -l < " + said + ") -ge $1 ]; do i=$((i+1)); [ $i -le 600 ] || exit 9; sleep 0.05; done; }; "
      "await 1; w=$(xdotool search --sync --onlyvisible --name '^Cablora$' | head -n 1); xdotool windowfocus --sync \"$w\"; " +
      steps + "xdotool key Escape Escape; wait $probe";
  const int status = std::system(("XDG_CONFIG_HOME=" + folder.host() + " " + support::xvfbRun() + " -s '-screen 0 800x600x24' sh -c " + quotedForShell(script)).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopKeys, AScaleTooLargeForTheDisplayIsReducedWithAWarning) {
  if (!hasProgram("xvfb-run") || !hasProgram("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  support::TempFolder folder;
  EXPECT_EQ(runProbe(folder, "16", ""), 0) << folder.read("errors.txt");
  const std::string errors = folder.read("errors.txt");
  EXPECT_EQ(errors.rfind("cablora: warning: --scale 16 makes a 3840x5120 window, larger than the display's ", 0), 0u) << errors;
  EXPECT_NE(errors.find("; using 1\n"), std::string::npos) << errors;
}

}  // namespace
