// Tests of the message box: its layout and word wrap, its answers by keys and taps on a scripted
// headless device, its own loop (other windows tick, a quit message is handed on), and its log.
#include <gtest/gtest.h>

#include <string>

#include "menu_test_device.h"
#include "platform/menus/menu_painter.h"
#include "platform/message_box/message_box_layout.h"

namespace {

using device::testing::RecordingWindow;
using device::testing::ScriptedDevice;
namespace colors = device::shell_colors;

// The line feed gives the box two lines of text and must show up escaped in the log.
const char16_t kText[] = u"No data file!\nPlease reinstall the game!";

// Button ids and labels from left to right, as the layout function expects them. A type other than
// MB_YESNO gets the single OK button. `tapOn` picks a button by its index here: 0 is Yes and 1 is
// No.
std::vector<std::pair<int, std::u16string>> buttonsFor(UINT type) {
  if (type == MB_YESNO) return {{IDYES, u"Yes"}, {IDNO, u"No"}};
  return {{IDOK, u"OK"}};
}

// The screen point in the middle of a button of the box that MessageBoxW shows for these arguments.
std::string tapOn(UINT type, int button) {
  // Caption, text, buttons and the 240x320 screen must match what `MessageBoxW` is given in the
  // tests; with a different text the box would have another size and the tap would miss.
  device::MessageBoxLayout layout = device::layoutMessageBox(u"Cablora", kText, buttonsFor(type), 240, 320);
  const RECT& rect = layout.buttons[static_cast<size_t>(button)].rect;
  // Button rectangles are relative to the box, so the box's corner is added. With the box at left
  // 20 and a button from 10 to 50, x is 20 + 30 = 50.
  int x = layout.screenRect.left + (rect.left + rect.right) / 2;
  int y = layout.screenRect.top + (rect.top + rect.bottom) / 2;
  return "tap " + std::to_string(x) + " " + std::to_string(y);
}

TEST(MessageBoxLayout, WrapsAtLineEndsAndBetweenWords) {
  // The limit is exactly as wide as these two words, so the second case also shows that a line
  // which just fits is not broken.
  int width = device::textWidth(u"Please reinstall");
  struct Case {
    std::u16string text;
    int maxWidth;
    std::vector<std::u16string> lines;
  };
  // CR LF counts as one line end, two line feeds in a row keep the empty line between them, and an
  // empty text still gives one empty line. The space at which a line is broken belongs to neither
  // line.
  const Case cases[] = {
      {u"No data file!\nPlease reinstall the game!", 1000, {u"No data file!", u"Please reinstall the game!"}},
      {u"Please reinstall the game!", width, {u"Please reinstall", u"the game!"}},
      {u"one\r\ntwo\n\nthree", 1000, {u"one", u"two", u"", u"three"}},
      {u"", 1000, {u""}},
  };
  for (const Case& c : cases) EXPECT_EQ(device::wrappedLines(c.text, c.maxWidth), c.lines);
  // A word wider than a line is cut between characters, and no line is wider than allowed.
  int narrow = device::textWidth(u"abcd");
  // Ten letters at the width of four need three lines, such as abcd, efgh and ij.
  std::vector<std::u16string> lines = device::wrappedLines(u"abcdefghij", narrow);
  EXPECT_EQ(lines.size(), 3u);
  for (const std::u16string& line : lines) EXPECT_LE(device::textWidth(line), narrow);
}

TEST(MessageBoxLayout, CentredOnTheScreenAndInsideIt) {
  for (auto [width, height] : {std::pair{240, 320}, std::pair{320, 240}, std::pair{240, 240}}) {
    // One unbroken word of 1200 letters, too much text for any of these screens, so the layout has
    // to shorten it.
    std::u16string longText(1200, u'w');
    for (const std::u16string& text : {std::u16string(kText), longText}) {
      device::MessageBoxLayout layout = device::layoutMessageBox(u"Cablora", text, buttonsFor(MB_YESNO), width, height);
      const RECT& box = layout.screenRect;
      EXPECT_GE(box.left, 0);
      EXPECT_LE(box.right, width);
      // An odd remainder cannot be halved: a box 201 wide on a 240 screen has margins of 19 and
      // 20. One pixel of difference is therefore allowed, here and for the height.
      EXPECT_NEAR(box.left, width - box.right, 1);
      EXPECT_GE(box.top, 0);
      EXPECT_LE(box.bottom, height);
      EXPECT_NEAR(box.top, height - box.bottom, 1);
      ASSERT_EQ(layout.buttons.size(), 2u);
      EXPECT_LT(layout.buttons[0].rect.right, layout.buttons[1].rect.left);
      // The button's rectangle starts from the box's corner, so it is compared with the box's
      // height and not with its screen position.
      EXPECT_LE(layout.buttons[1].rect.bottom, box.bottom - box.top);
      if (text == longText) {
        // Shortened text must end in three dots. `substr` throws if the last line is shorter than
        // three characters, so such a line fails the test as well.
        EXPECT_EQ(layout.lines.back().substr(layout.lines.back().size() - 3), u"...");
      }
    }
  }
}

TEST(MessageBox, AnsweredByKeysAndTaps) {
  struct Case {
    const char* what;
    UINT type;
    std::string script;
    int answer;
  };
  // ESCAPE gives the negative answer where there is one and OK where there is not. In the last two
  // cases the final key is what answers: the keys or taps before it must leave the box open, and
  // for the taps RETURN still means Yes.
  const Case cases[] = {
      {"OK by return", MB_OK, "key RETURN", IDOK},
      {"OK by escape", MB_OK, "key ESCAPE", IDOK},
      {"OK by a tap", MB_OK, tapOn(MB_OK, 0), IDOK},
      {"Yes by return", MB_YESNO, "key RETURN", IDYES},
      {"No by escape", MB_YESNO, "key ESCAPE", IDNO},
      {"Yes by a tap", MB_YESNO, tapOn(MB_YESNO, 0), IDYES},
      {"No by a tap", MB_YESNO, tapOn(MB_YESNO, 1), IDNO},
      {"other keys do nothing", MB_YESNO, "key DOWN\nkey LEFT\nkey ESCAPE", IDNO},
      {"taps outside the box and between its buttons do nothing", MB_YESNO, "tap 5 40\ntap 120 300\nkey RETURN", IDYES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDevice device(c.script);
    RecordingWindow window;
    EXPECT_EQ(MessageBoxW(window.hwnd, kText, u"Cablora", c.type), c.answer);
    // The window under the box must see none of the taps, whether they hit a button or miss the
    // box.
    EXPECT_EQ(window.taps, 0) << "the box holds the stylus while it is open";
  }
}

TEST(MessageBox, ShownAndAnsweredAreLogged) {
  ScriptedDevice device("key ESCAPE");
  RecordingWindow window;
  MessageBoxW(window.hwnd, kText, u"Cablora", MB_YESNO);
  std::vector<std::string> shown = device.events("message box shown");
  ASSERT_EQ(shown.size(), 1u);
  // The whole line is compared, so a change in key order, spacing or escaping breaks this test.
  // The line feed in the text is written as a backslash and an n, and the ids 6 and 7 are IDYES
  // and IDNO.
  EXPECT_EQ(shown[0],
            "{\"event\":\"message box shown\",\"caption\":\"Cablora\",\"text\":\"No data file!\\nPlease reinstall the "
            "game!\",\"buttons\":[{\"id\":6,\"text\":\"Yes\"},{\"id\":7,\"text\":\"No\"}]}");
  std::vector<std::string> answered = device.events("message box answered");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], "{\"event\":\"message box answered\",\"caption\":\"Cablora\",\"answer\":7,\"button\":\"No\"}");
}

TEST(MessageBox, TheOwnerKeepsTickingAndTheBoxIsDrawnOnTop) {
  ScriptedDevice device("wait 350\nkey RETURN");
  RecordingWindow window;
  SetTimer(window.hwnd, 1, 100, nullptr);
  // Computed with the same arguments as the call below, to know where the box will stand before it
  // opens.
  device::MessageBoxLayout layout = device::layoutMessageBox(u"Cablora", kText, buttonsFor(MB_OK), 240, 320);
  const RECT& box = layout.screenRect;
  device::Pixel caption = 0, body = 0, frame = 0, button = 0;
  window.onMessage = [&](UINT message, WPARAM) {
    // `MessageBoxW` does not return until the box is answered, so the screen has to be read from a
    // timer tick that the box's loop lets through.
    if (message != WM_TIMER || window.timerTicks != 1) return;
    const device::Surface& screen = device::runtime().screen();
    // `right` and `bottom` are exclusive, so -3 is two pixels in from the last column or row, past
    // the frame. The button's corner is relative to the box and needs the box's position added.
    caption = screen.at(box.right - 3, box.top + 3);
    body = screen.at(box.right - 3, box.bottom - 3);
    frame = screen.at(box.left, (box.top + box.bottom) / 2);
    button = screen.at(box.left + layout.buttons[0].rect.left + 3, box.top + layout.buttons[0].rect.top + 3);
  };
  EXPECT_EQ(MessageBoxW(window.hwnd, kText, u"Cablora", MB_OK), IDOK);
  EXPECT_GE(window.timerTicks, 3);
  EXPECT_EQ(caption, colors::kBar);
  EXPECT_EQ(body, colors::kBox);
  EXPECT_EQ(frame, colors::kMenuFrame);
  EXPECT_EQ(button, colors::kButton);
}

TEST(MessageBox, AQuitMessageEndsTheBoxAndIsPostedAgain) {
  // The quit comes at about 100 ms, long before RETURN. Had RETURN been taken, the answer would be
  // IDYES, so the IDNO expected below shows that the quit ended the box.
  ScriptedDevice device("wait 500\nkey RETURN");
  RecordingWindow window;
  SetTimer(window.hwnd, 1, 100, nullptr);
  window.onMessage = [&](UINT message, WPARAM) {
    if (message != WM_TIMER) return;
    KillTimer(window.hwnd, 1);
    PostQuitMessage(5);
  };
  EXPECT_EQ(MessageBoxW(window.hwnd, kText, u"Cablora", MB_YESNO), IDNO);
  MSG message;
  // There is no outer loop here, so the test looks in the queue itself. The window filter is null
  // because a quit message belongs to no window.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 5u);
}

TEST(MessageBox, NestsInsideAnotherLoopAndGivesTheFocusBack) {
  ScriptedDevice device("key RETURN\nkey DOWN");
  RecordingWindow window;
  // The window must own the focus before the box opens; otherwise there would be nothing to give
  // back, and the DOWN after the box would prove nothing.
  SetFocus(window.hwnd);
  int keysOnTheWindow = 0;
  int answer = 0;
  window.onMessage = [&](UINT message, WPARAM wParam) {
    if (message == WM_KEYDOWN) ++keysOnTheWindow;
    // The box opens while the outer loop is still dispatching WM_USER, so its loop runs inside
    // that one. `answer` starts at 0, which is not a button id, so a box that never opened would
    // be noticed.
    if (message == WM_USER) answer = MessageBoxW(window.hwnd, u"Nested", u"Cablora", MB_OK);
    (void)wParam;
  };
  // Posted, not sent, so the handler runs from within `runLoop` and not before it.
  PostMessageW(window.hwnd, WM_USER, 0, 0);
  window.runLoop();
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(keysOnTheWindow, 1) << "RETURN answered the box; DOWN went to the window again";
}

}  // namespace
