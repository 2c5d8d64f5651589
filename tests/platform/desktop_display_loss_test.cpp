// The real game on the desktop device under Xvfb, with the X server killed while a menu or a message
// box is open, or while an animation plays: the game ends by itself as when its window is closed,
// with its settings and progress written and the log's exit line (skipped without Xvfb and xdotool).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

bool hasProgram(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

// Waits (bounded by a generous guard that only catches a hang) until the log holds `text`.
std::string awaitLog(const std::string& text) {
  return "i=0; until grep -q '" + text + "' \"$T/log.jsonl\" 2>/dev/null || [ $i -ge 300 ]; do sleep 0.1; i=$((i+1)); done; ";
}

// The game leaves SDL's shutdown undone on a dead X connection, so what SDL's libraries hold stays until
// the process ends: a sanitized build must not count that as a leak.
const std::string kNoLeakCheck = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ";

// Starts an X server of its own (it picks a free display), the game on it, brings up what `action`
// opens, kills the server, and writes the game's exit code (124 when the guard had to kill it).
std::string scriptFor(const support::TempFolder& folder, const std::string& action, const std::string& shown) {
  return "T='" + folder.host() + "'; exec 3>\"$T/display\"; Xvfb -displayfd 3 -screen 0 800x600x24 >/dev/null 2>&1 & x=$!; "
         "exec 3>&-; i=0; until [ -s \"$T/display\" ] || [ $i -ge 300 ]; do sleep 0.1; i=$((i+1)); done; "
         "export DISPLAY=:$(cat \"$T/display\"); " + kNoLeakCheck + CABLORA_EXECUTABLE " --folder \"$T/game\" --log \"$T/log.jsonl\" "
         "--scale 1 2>\"$T/errors\" & g=$!; " + awaitLog("window created") + action + awaitLog(shown) +
         "kill $x; wait $x; i=0; while kill -0 $g 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; "
         "if kill -0 $g 2>/dev/null; then kill -9 $g; wait $g; echo 124 >\"$T/code\"; else wait $g; echo $? >\"$T/code\"; fi";
}

TEST(DesktopDisplayLoss, TheGameEndsAsWhenItsWindowIsClosed) {
  if (!hasProgram("Xvfb") || !hasProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  struct Case {
    const char* what;
    bool hasPack;
    std::string action;
    std::string shown;
  };
  const Case cases[] = {
      {"a menu open", true, "xdotool key F1; ", "menu opened"},
      {"a message box open", false, "", "message box shown"},
      // Killed as soon as the window is there, while the first puzzle's 3.7-second animation draws
      // and presents: the server goes away in the middle of the device's calls, not during a wait.
      {"the first puzzle's animation playing", true, "", "window created"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::TempFolder folder;
    folder.makeFolder("game");
    if (c.hasPack) fs::copy_file(fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora02.pdb", folder.host("game/Cablora02.pdb"));
    ASSERT_EQ(std::system(("sh -c '" + [&] {
                             std::string quoted;
                             for (char ch : scriptFor(folder, c.action, c.shown))
                               quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
                             return quoted;
                           }() + "'").c_str()),
              0);
    const std::string log = folder.read("log.jsonl");
    EXPECT_EQ(folder.read("code"), "0\n") << folder.read("errors") << log;
    EXPECT_NE(log.find("\"event\":\"" + c.shown + "\""), std::string::npos) << log;
    EXPECT_NE(log.find("{\"event\":\"exit\",\"code\":0}"), std::string::npos) << log;
    if (c.hasPack) {
      EXPECT_TRUE(folder.exists("game/cablora.cfg")) << "the settings are written";
      EXPECT_TRUE(folder.exists("game/Cablora02.sav")) << "the progress is written";
    }
  }
}

}  // namespace
