// Tests of the menu UI on a scripted headless device: the menu bar's buttons and soft keys drop menus
// down, keys and taps pick items (never greyed ones), long menus scroll, `choose` walks submenus, and
// the menu's own loop keeps the other windows going and hands a quit message on.
#include <gtest/gtest.h>

#include <string>

#include "menu_test_device.h"
#include "menu_test_resources.h"
#include "platform/menus/menu_painter.h"

namespace {

using device::testing::MenuTestResources;
using device::testing::RecordingWindow;
using device::testing::ScriptedDevice;
namespace colors = device::shell_colors;

// On a 240x320 screen the bar's buttons are x 0..119 and 120..239 at y 294..319. The Game menu opens
// above the Game button, its frame at y 198: About at y 199..218, View score 219..238, a separator,
// Game file 246..265, a separator, Exit 273..292.
struct MenuRun {
  // Device commands separated by line feeds, such as `key F1`, `tap 60 305`, `wait 350` or `choose
  // Game/Exit`. The death test below counts these lines from 1.
  std::string script;
  int puzzleCount = 30;
  // The long-menu test passes 1000 here, above its 255 puzzles, and there even the last item,
  // 50254, can be chosen.
  int greyFrom = 10;
};

// What one run leaves behind: command ids in the order they reached the window, the logged "menu
// opened" events, and the taps that got past the menu to the window itself.
struct Outcome {
  std::vector<UINT> commands;
  std::vector<std::string> menusOpened;
  int taps = 0;
};

// Runs one script against a fresh device, menu resources and window with bar 101, then copies the
// results out. The three are destroyed in reverse order, window first and device last, so keep the
// device declared first.
Outcome play(const MenuRun& run) {
  ScriptedDevice device(run.script);
  MenuTestResources resources(run.puzzleCount, run.greyFrom);
  RecordingWindow window;
  EXPECT_NE(window.addMenuBar(101), nullptr);
  window.runLoop();
  // A command from a menu carries a zero lParam; a nonzero one is how Windows marks a command sent
  // by a control.
  for (LPARAM lParam : window.commandLParams) EXPECT_EQ(lParam, 0);
  return Outcome{window.commands, device.events("menu opened"), window.taps};
}

TEST(MenuUi, KeysTapsAndScriptsChooseItems) {
  struct Case {
    const char* what;
    MenuRun run;
    std::vector<UINT> commands;
  };
  // A menu dropped by a soft key has no item selected yet, so the first DOWN lands on About
  // (40006) and UP wraps to Exit (40005). Four DOWNs pass About, View score and Game file to reach
  // Exit, with separators not counted. RIGHT opens the submenu with 51001 selected, so one more
  // DOWN gives 51002, while a tap opens it with no selection, so one DOWN gives 51001.
  const Case cases[] = {
      {"soft key, down, return", {"key F1\nkey DOWN\nkey RETURN"}, {40006}},
      {"up wraps to the last item", {"key F1\nkey UP\nkey RETURN"}, {40005}},
      {"down skips separators", {"key F1\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey RETURN"}, {40005}},
      {"tap the button, tap the item", {"tap 60 305\ntap 20 208"}, {40006}},
      {"the right soft key drops the Puzzle menu", {"key F2\nkey DOWN\nkey DOWN\nkey RETURN"}, {50001}},
      {"right on the top level moves to the next menu", {"key F1\nkey RIGHT\nkey DOWN\nkey RETURN"}, {50000}},
      {"right opens a submenu at its first item", {"key F1\nkey DOWN\nkey DOWN\nkey DOWN\nkey RIGHT\nkey DOWN\nkey RETURN"}, {51002}},
      {"a tap on a submenu item opens it", {"tap 60 305\ntap 20 255\nkey DOWN\nkey RETURN"}, {51001}},
      {"choose walks submenus by text", {"choose Game/Game file/Cablora01"}, {51002}},
      {"choose a top-level item", {"choose Puzzle/Puzzle 3"}, {50002}},
      {"one choice after another", {"choose Game/About\nchoose Game/Exit"}, {40006, 40005}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play(c.run).commands, c.commands);
  }
}

TEST(MenuUi, MenusCloseWithoutACommand) {
  struct Case {
    const char* what;
    MenuRun run;
    // Taps that must reach the window. Those that the bar or an open menu takes are not counted.
    int tapsOnTheWindow;
  };
  // The closing RETURN is the proof in most cases: in the first, DOWN has selected About, so a
  // menu that survived ESCAPE would send 40006. The separator tap at y 242 falls between View
  // score, which ends at 238, and Game file, which starts at 246. The last case needs two ESCAPEs
  // because the first takes away just the submenu.
  const Case cases[] = {
      {"escape", {"key F1\nkey DOWN\nkey ESCAPE\nkey RETURN"}, 0},
      {"the soft key again", {"key F1\nkey F1\nkey RETURN"}, 0},
      {"the button again", {"tap 60 305\ntap 60 305\nkey RETURN"}, 0},
      {"a tap outside is swallowed; the next tap reaches the window", {"key F1\ntap 200 100\ntap 200 100"}, 1},
      {"left on the top level with no menu to its left", {"key F1\nkey LEFT\nkey RETURN"}, 0},
      {"a tap on a separator leaves it open", {"key F1\ntap 20 242\nkey ESCAPE"}, 0},
      {"escape closes the submenu first", {"choose Game/Game file\nkey ESCAPE\nkey ESCAPE\nkey RETURN"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome outcome = play(c.run);
    EXPECT_TRUE(outcome.commands.empty());
    EXPECT_EQ(outcome.taps, c.tapsOnTheWindow);
  }
}

TEST(MenuUi, GreyedItemsCannotBeChosen) {
  struct Case {
    const char* what;
    std::string script;
  };
  // The submenu opens with 51001 selected, so two DOWNs reach the third item, the greyed "Locked".
  // The selection may rest on a greyed item, but neither RETURN nor a tap sends its command. The
  // ESCAPEs then close the submenu and the Game menu.
  const Case cases[] = {
      // Opening a submenu by its item selects the submenu's first item, as Return does.
      {"return on a greyed item", "choose Game/Game file\nkey DOWN\nkey DOWN\nkey RETURN\nkey ESCAPE\nkey ESCAPE"},
      {"a tap on a greyed item", "choose Game/Game file\ntap 160 255\nkey ESCAPE\nkey ESCAPE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play({c.script}).commands, std::vector<UINT>{});
  }
}

TEST(MenuUi, ALongMenuScrollsByKeysAndArrows) {
  // 255 items do not fit: the menu fills the work area (y 26..293) with arrow bands of 14 pixels, so
  // eleven items show at a time and an arrow turns ten.
  struct Case {
    const char* what;
    std::string script;
    UINT command;
  };
  // Puzzle n has the id 50000 + n - 1, so the last of 255 is 50254. The work area is 268 pixels
  // high; less 2 for the frame and 28 for the arrows, 238 remain, enough for eleven rows of 20.
  // Thirteen DOWNs therefore go two items past the first page and choose 50012. The lower arrow
  // moves the top item from index 0 to 10, and y 50 is inside the top row, giving 50010; two turns
  // down and one back end at the same place.
  const Case cases[] = {
      {"up from the top selects the last item", "key F2\nkey UP\nkey RETURN", 50254},
      {"down past the visible items scrolls", "key F2\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN"
                                              "\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey RETURN", 50012},
      {"a tap on the lower arrow turns a page", "key F2\ntap 200 285\ntap 200 50", 50010},
      {"the upper arrow turns back", "key F2\ntap 200 285\ntap 200 285\ntap 200 30\ntap 200 50", 50010},
      {"choose scrolls to the item", "choose Puzzle/Puzzle 200", 50199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play({c.script, 255, 1000}).commands, std::vector<UINT>{c.command});
  }
}

TEST(MenuUi, OpeningAMenuIsLoggedWithItsItems) {
  Outcome outcome = play({"choose Game/Game file/Cablora"});
  // Each menu that opens on the way is logged once: first Game, then its submenu Game file.
  ASSERT_EQ(outcome.menusOpened.size(), 2u);
  const std::string& game = outcome.menusOpened[0];
  EXPECT_NE(game.find("\"title\":\"Game\""), std::string::npos) << game;
  // The entry is matched as a piece of text, so the order of the keys and the lack of spaces in
  // the log count too.
  EXPECT_NE(game.find("{\"id\":40006,\"text\":\"About\",\"checked\":false,\"greyed\":false,\"submenu\":false,"
                      "\"separator\":false}"),
            std::string::npos)
      << game;
  EXPECT_NE(game.find("\"text\":\"Game file\",\"checked\":false,\"greyed\":false,\"submenu\":true"), std::string::npos)
      << game;
  const std::string& files = outcome.menusOpened[1];
  EXPECT_NE(files.find("\"title\":\"Game file\""), std::string::npos) << files;
  EXPECT_NE(files.find("{\"id\":51003,\"text\":\"Locked\",\"checked\":false,\"greyed\":true"), std::string::npos) << files;

  Outcome puzzle = play({"choose Puzzle/Puzzle 1"});
  ASSERT_EQ(puzzle.menusOpened.size(), 1u);
  EXPECT_NE(puzzle.menusOpened[0].find("{\"id\":50002,\"text\":\"Puzzle 3\",\"checked\":true,\"greyed\":false"),
            std::string::npos);
}

TEST(MenuUi, OtherWindowsKeepTickingAndTheMenuIsDrawn) {
  // DOWN selects About before the wait, so its row is already highlighted when the timer fires.
  // The 350 ms wait leaves room for three ticks of the 100 ms timer while the menu is open.
  ScriptedDevice device("key F1\nkey DOWN\nwait 350\nkey ESCAPE");
  MenuTestResources resources;
  RecordingWindow window;
  window.addMenuBar(101);
  SetTimer(window.hwnd, 1, 100, nullptr);
  device::Pixel selectedRow = 0, otherRow = 0, frame = 0, pressedButton = 0;
  window.onMessage = [&](UINT message, WPARAM) {
    // The pixels are read once, from inside the menu's own loop, because the menu is gone by the
    // time `runLoop` returns.
    if (message != WM_TIMER || window.timerTicks != 1) return;
    const device::Surface& screen = device::runtime().screen();
    // The points follow from the layout given at the top: y 205 is in the About row, y 225 in View
    // score, x 0 is the menu's left frame, and (2, 300) lies on the Game button.
    selectedRow = screen.at(2, 205);
    otherRow = screen.at(2, 225);
    frame = screen.at(0, 230);
    pressedButton = screen.at(2, 300);
  };
  window.runLoop();
  EXPECT_GE(window.timerTicks, 3);
  EXPECT_EQ(selectedRow, colors::kHighlight);
  EXPECT_EQ(otherRow, colors::kMenu);
  EXPECT_EQ(frame, colors::kMenuFrame);
  EXPECT_EQ(pressedButton, colors::kBarPressed);
}

TEST(MenuUi, AQuitMessageClosesTheMenuAndReachesTheOuterLoop) {
  // The timer fires at about 100 ms, well inside the 500 ms wait, so the quit message arrives
  // while the menu is still open and before RETURN.
  ScriptedDevice device("key F1\nwait 500\nkey RETURN");
  MenuTestResources resources;
  RecordingWindow window;
  window.addMenuBar(101);
  SetTimer(window.hwnd, 1, 100, nullptr);
  window.onMessage = [&](UINT message, WPARAM) {
    if (message != WM_TIMER) return;
    // Stops the timer first, so that a later tick cannot post a second quit.
    KillTimer(window.hwnd, 1);
    PostQuitMessage(7);
  };
  // The menu's loop is the one that receives the quit. The outer loop can return 7 only if the
  // menu closes and passes the message on with its exit code.
  EXPECT_EQ(window.runLoop(), 7);
  EXPECT_TRUE(window.commands.empty());
  EXPECT_EQ(device.events("menu opened").size(), 1u);
}

TEST(MenuUi, AScriptChoosesAnItemAndAnswersTheBoxItOpens) {
  // The ESCAPE is meant for the message box: the handler of 51002 opens it before the script goes
  // on, so the box's own loop takes that key. The second `choose` then needs a window that is back
  // in its normal loop.
  ScriptedDevice device("choose Game/Game file/Cablora01\nkey ESCAPE\nchoose Game/Exit");
  MenuTestResources resources;
  RecordingWindow window;
  window.addMenuBar(101);
  std::vector<int> answers;
  window.onMessage = [&](UINT message, WPARAM wParam) {
    if (message == WM_COMMAND && wParam == 51002)
      answers.push_back(MessageBoxW(window.hwnd, u"Switch to Cablora01?", u"Recorder", MB_YESNO));
    if (message == WM_COMMAND && wParam == 40005) DestroyWindow(window.hwnd);
  };
  EXPECT_EQ(window.runLoop(), 0);
  EXPECT_EQ(answers, std::vector<int>{IDNO});
  EXPECT_EQ(window.commands, (std::vector<UINT>{51002, 40005}));
  // Three openings: Game and Game file for the first choice, Game again for Exit.
  EXPECT_EQ(device.events("menu opened").size(), 3u);
  std::vector<std::string> answered = device.events("message box answered");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_NE(answered[0].find("\"answer\":7"), std::string::npos);
}

TEST(MenuUi, AButtonWithoutAMenuSendsItsCommand) {
  // Tap, soft key and `choose` with a one-part path must all act on the button itself, as it has
  // no menu to drop.
  for (const char* script : {"tap 60 305", "key F1", "choose Close"}) {
    SCOPED_TRACE(script);
    ScriptedDevice device(script);
    MenuTestResources resources;
    RecordingWindow window;
    window.addMenuBar(102);
    window.runLoop();
    EXPECT_EQ(window.commands, std::vector<UINT>{IDCANCEL});
  }
}

TEST(MenuUiDeathTest, AChoiceThatCannotBeMadeFailsTheRunNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The messages are regular expressions, hence the escaped parentheses. The first case puts the
  // failing command on the second line to show that the reported number follows the script and
  // does not stay at 1.
  const Case cases[] = {
      {"wait 10\nchoose Game/Nothing", "script line 2 \\(choose Game/Nothing\\): the menu has no item \"Nothing\""},
      {"choose Game/Game file/Locked", "script line 1 .*\"Locked\" is greyed"},
      {"choose Game/About/More", "script line 1 .*\"About\" has no submenu"},
      {"choose Help/About", "script line 1 .*no button \"Help\""},
      {"choose Close/Now", "the button has no menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The statement runs in a child process, because the device ends the whole process on a choice
    // it cannot make. Everything is built inside the block so that it belongs to the child. A
    // script that names Close gets bar 102, which has that button; the others get bar 101.
    EXPECT_EXIT(
        {
          ScriptedDevice device(c.script);
          MenuTestResources resources;
          RecordingWindow window;
          window.addMenuBar(std::string(c.script).find("Close") != std::string::npos ? 102 : 101);
          window.runLoop();
        },
        ::testing::ExitedWithCode(device::kDeviceFailureExitCode), c.message);
  }
}

}  // namespace
