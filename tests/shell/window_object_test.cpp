// Tests of the window-object framework with windows of their own: how windowProc routes messages to
// objects (command notifications, reflection to controls and back), attaching, the dialog commands
// that end a modal run, nested runs, links, and the page window's inset view.
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources/program_module.h"
#include "platform/window_test_device.h"
#include "play/dialog_window.h"
#include "play/html_page_window.h"
#include "play/program_module.h"

namespace {

using device::testing::WindowTest;

// Real windows of a plain class are given objects, messages are sent or posted to them, and the
// tests check which object saw what and which result came back. An object is bound in two steps:
// its constructor only stores the handle, and attach then puts it on the window. RecordingObject
// logs commands and notifications before passing them on, while TestDialog lets the dialog's own
// handling run and steers only its validation. Modal results travel through the message queue as
// quit messages, so the order of posting matters in those tests.
constexpr const char16_t* testClass = u"WindowObjectTestClass";

struct Seen {
  HWND recordWindow;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  NMHDR header;  // for WM_NOTIFY
};

// An object that records what reaches its message table and leaves everything to default processing.
class RecordingObject : public WindowObject {
 public:
  explicit RecordingObject(HWND window) { hwnd = window; }
  // The object goes before the test's device does: it takes itself off its window and ends it.
  ~RecordingObject() override {
    // The window's user data names the object that is attached. An object that was refused, or
    // whose window is already gone, finds another value here and must leave the window alone: it
    // has no previous procedure to restore.
    if (GetWindowLongW(hwnd, GWL_USERDATA) != reinterpret_cast<LONG_PTR>(this)) return;
    // The old procedure returns before the window is destroyed, so the messages sent during
    // destruction no longer reach this object.
    SetWindowLongW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(prevWndProc));
    SetWindowLongW(hwnd, GWL_USERDATA, 0);
    DestroyWindow(hwnd);
  }
  LRESULT handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) override {
    Seen now{record.hwnd, message, wParam, lParam, {}};
    // The header belongs to the sender and need only live as long as the call, so it is copied now
    // for the test to read later.
    if (message == WM_NOTIFY) now.header = *reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_COMMAND || message == WM_NOTIFY) seen.push_back(now);
    // The record is passed on rather than the separate arguments: it names the window that first
    // received the message, which for a reflected one is the parent.
    return defaultProc(record);
  }
  std::vector<Seen> seen;
};

// A dialog whose OK may be refused.
class TestDialog : public DialogWindow {
 public:
  explicit TestDialog(HWND window) { hwnd = window; }
  // Returning 0 refuses the OK, and the modal run then goes on.
  int validate(const MSG&) override { return isValid ? 1 : 0; }
  bool isValid = true;
};

class WindowObjectTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    registerClass(testClass, &DefWindowProcW);
  }
  // With a parent the window is a child, placed relative to the parent's client area; without one
  // it is a popup.
  static HWND makeWindow(HWND parent = nullptr) {
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    return CreateWindowExW(0, testClass, u"", style, 0, 26, 120, 100, parent, nullptr, nullptr, nullptr);
  }
};

TEST_F(WindowObjectTest, AMenuCommandReachesTheWindowsOwnObjectUnchanged) {
  RecordingObject object(makeWindow());
  object.attach();
  // A zero lParam marks a command that comes from no control, so it is not turned into a
  // notification.
  SendMessageW(object.hwnd, WM_COMMAND, MAKEWPARAM(40005, 0), 0);
  ASSERT_EQ(object.seen.size(), 1u);
  EXPECT_EQ(object.seen[0].message, WM_COMMAND);
  EXPECT_EQ(object.seen[0].wParam, MAKEWPARAM(40005, 0));
}

TEST_F(WindowObjectTest, ACommandNotificationFromAControlBecomesANotificationWithItsHeader) {
  RecordingObject object(makeWindow());
  object.attach();
  HWND control = makeWindow(object.hwnd);
  // The low word 7 is the control's id and the high word 3 its notification code; they come out as
  // idFrom and code. The control has no object of its own, so the parent's object gets the result.
  SendMessageW(object.hwnd, WM_COMMAND, MAKEWPARAM(7, 3), reinterpret_cast<LPARAM>(control));
  ASSERT_EQ(object.seen.size(), 1u);
  EXPECT_EQ(object.seen[0].message, WM_NOTIFY);
  EXPECT_EQ(object.seen[0].wParam, 7u);
  EXPECT_EQ(object.seen[0].header.hwndFrom, control);
  EXPECT_EQ(object.seen[0].header.idFrom, 7u);
  EXPECT_EQ(object.seen[0].header.code, 3u);
}

TEST_F(WindowObjectTest, ANotificationFromAControlWithoutObjectReachesTheParentsObject) {
  RecordingObject object(makeWindow());
  object.attach();
  HWND view = makeWindow(object.hwnd);
  NMHDR header{view, 0, 1125};
  SendMessageW(object.hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
  ASSERT_EQ(object.seen.size(), 1u);
  EXPECT_EQ(object.seen[0].lParam, reinterpret_cast<LPARAM>(&header));
}

TEST_F(WindowObjectTest, AReflectedMessageLeftToDefaultProcessingGoesBackToTheParentsObject) {
  RecordingObject parent(makeWindow());
  parent.attach();
  // Declared after the parent, the control's object is destroyed first, while its window still
  // exists.
  RecordingObject control(makeWindow(parent.hwnd));
  control.attach();
  NMHDR header{control.hwnd, 4, 99};
  // The path is parent window, control's object, defaultProc, parent's object. One entry in each
  // list shows that the way back does not reflect the message again.
  SendMessageW(parent.hwnd, WM_NOTIFY, 4, reinterpret_cast<LPARAM>(&header));
  // The control's object saw it first, with the record naming the parent that received it.
  ASSERT_EQ(control.seen.size(), 1u);
  EXPECT_EQ(control.seen[0].recordWindow, parent.hwnd);
  ASSERT_EQ(parent.seen.size(), 1u);
  EXPECT_EQ(parent.seen[0].recordWindow, parent.hwnd);
  EXPECT_EQ(parent.seen[0].header.code, 99u);
}

TEST_F(WindowObjectTest, AttachingToAWindowThatHasAnObjectIsRefused) {
  RecordingObject first(makeWindow());
  first.attach();
  const LONG_PTR procedure = GetWindowLongW(first.hwnd, GWL_WNDPROC);
  RecordingObject second(first.hwnd);
  second.attach();
  EXPECT_EQ(GetWindowLongW(first.hwnd, GWL_USERDATA), reinterpret_cast<LONG_PTR>(&first));
  EXPECT_EQ(GetWindowLongW(first.hwnd, GWL_WNDPROC), procedure);
  EXPECT_EQ(second.prevWndProc, nullptr);
  // WM_CLOSE is telling because default processing would destroy the window; without a previous
  // procedure defaultProc just returns 0.
  const MSG record{first.hwnd, WM_CLOSE, 0, 0, 0, {0, 0}};
  EXPECT_EQ(second.defaultProc(record), 0);  // and the window is not closed by it
  EXPECT_TRUE(IsWindow(first.hwnd));
}

TEST_F(WindowObjectTest, DialogCommandsEndTheModalRunWithTheirResults) {
  struct Case {
    int command;
    bool isValid;
    int result;  // -1: the run goes on
  };
  const std::vector<Case> cases = {{IDOK, true, 1}, {IDYES, true, 1},  {IDCANCEL, true, 0},
                                   {IDNO, true, 0}, {IDOK, false, -1}, {42, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("command " + std::to_string(c.command));
    TestDialog dialog(makeWindow());
    dialog.attach();
    dialog.isValid = c.isValid;
    SendMessageW(dialog.hwnd, WM_COMMAND, static_cast<WPARAM>(c.command), 0);
    // Ending the run is posting the quit message with the result.
    MSG message{};
    // PM_REMOVE takes the quit message off the queue, so that it cannot be mistaken for the next
    // case's.
    const bool hasQuit = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT;
    EXPECT_EQ(hasQuit, c.result != -1);
    if (hasQuit) {
      EXPECT_EQ(static_cast<int>(message.wParam), c.result);
    }
    dialog.destroy();
    EXPECT_FALSE(IsWindow(dialog.hwnd));
  }
}

// An outer dialog that runs an inner one when it gets the command 100.
class NestingDialog : public TestDialog {
 public:
  using TestDialog::TestDialog;
  // The inner run takes place inside the handling of the outer dialog's message, so two modal
  // loops are active at once on the same queue.
  LRESULT handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && LOWORD(wParam) == 100) {
      TestDialog inner(
          CreateWindowExW(0, testClass, u"", WS_POPUP | WS_VISIBLE, 0, 26, 50, 50, hwnd, nullptr, nullptr, nullptr));
      inner.attach();
      // Posted, not sent: the command must wait in the queue until the inner loop runs, since
      // runModal blocks until a quit arrives.
      PostMessageW(inner.hwnd, WM_COMMAND, IDYES, 0);
      innerResult = inner.runModal();
      inner.destroy();
      // Only now may the outer dialog be told to end; posted earlier, the inner loop could have
      // dispatched it.
      PostMessageW(hwnd, WM_COMMAND, IDNO, 0);
    }
    return TestDialog::handleMessage(record, message, wParam, lParam);
  }
  int innerResult = -1;
};

TEST_F(WindowObjectTest, TheQuitOfAnInnerRunEndsOnlyThatRun) {
  NestingDialog outer(makeWindow());
  outer.attach();
  PostMessageW(outer.hwnd, WM_COMMAND, 100, 0);
  EXPECT_EQ(outer.runModal(), 0);  // ended by the No posted after the inner run
  // The two results differ on purpose of telling them apart: Yes gives 1 to the inner run and No
  // gives 0 to the outer one. An inner quit that leaked out would end the outer run with 1.
  EXPECT_EQ(outer.innerResult, 1);
  outer.destroy();
}

TEST_F(WindowObjectTest, OnlyWebAndMailLinksWrittenExactlySoGoToTheShell) {
  struct Case {
    const char16_t* target;
    bool isOpened;
  };
  const std::vector<Case> cases = {
      {u"http://example.org/", true},  {u"mailto://someone", true}, {u"http://", false},
      {u"HTTP://example.org/", false}, {u"mailto://", false},       {u"page2.html", false}};
  TestDialog dialog(makeWindow());
  dialog.attach();
  // The view has no object, so its link notification is handled by the dialog's object, whose
  // answer SendMessageW returns.
  HWND view = makeWindow(dialog.hwnd);
  for (const Case& c : cases) {
    NM_HTMLVIEW link{{view, 0, NM_HOTSPOT}, c.target, nullptr, 0};
    const LRESULT opened = SendMessageW(dialog.hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&link));
    EXPECT_EQ(opened != 0, c.isOpened) << std::u16string(c.target).size();
  }
  dialog.destroy();
}

TEST_F(WindowObjectTest, APageWindowKeepsItsViewFourPixelsInsideWhenItIsMoved) {
  instanceHandle = resourceModule = device::programInstance();
  // The HTML control and the window class must be registered before the page is constructed,
  // because its constructor creates the windows.
  InitHTMLControl(instanceHandle);
  registerClass(windowClassName, &DefWindowProcW);
  HtmlPageWindow page(nullptr, 0);
  // The page spans 10 to 210 across and 40 to 190 down; four pixels off each side gives 14, 44,
  // 206 and 186.
  MoveWindow(page.hwnd, 10, 40, 200, 150, TRUE);
  RECT view{};
  GetWindowRect(page.view, &view);
  EXPECT_EQ(view.left, 14);
  EXPECT_EQ(view.top, 44);
  EXPECT_EQ(view.right, 206);
  EXPECT_EQ(view.bottom, 186);
  page.destroy();
  EXPECT_FALSE(IsWindow(page.view));
}

}  // namespace
