// Tests of the HTML view control as a window: it copies the text it is given, paints it on white with
// blue underlined links, tells its parent about taps on links and about images, scrolls by the d-pad
// and the stylus, takes the focus and wraps again when resized.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/event_log.h"
#include "platform/text/font.h"
#include "support/temp_folder.h"
#include "window_test_device.h"

namespace device::testing {
namespace {

// Drives the HTML view as a child of a host window and checks it from outside, by pixels read from
// the screen and by the notifications its parent receives. The fixture creates host and view;
// show() sends the markup, ends the source and pumps the messages, so that painting is done before
// a test looks. Taps, drags, keys and wheel events then go in as input and are pumped in turn. The
// host's window procedure stores what it is told in one list shared by all tests, which SetUp
// empties.
struct Notification {
  HWND from;
  UINT_PTR id;
  UINT code;
  std::u16string target;
};

// A static list, because the window procedure is a plain function with no way to the fixture. It
// outlives each test, so it has to be cleared before the next one.
std::vector<Notification>& notifications() {
  static std::vector<Notification> list;
  return list;
}

LRESULT hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    const auto* record = reinterpret_cast<const NM_HTMLVIEW*>(lParam);
    // The target is copied into a string, so the list does not depend on the record once the
    // message has returned. A null target is stored as an empty string.
    notifications().push_back(
        Notification{record->hdr.hwndFrom, record->hdr.idFrom, record->hdr.code, record->szTarget ? record->szTarget : u""});
    // Zero leaves a tapped link to the view, which the test of the shell relies on.
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kBlack = 0x000000;
// Red is in the high byte of a Pixel and blue in the low one. In a COLORREF the same number would
// be a red.
constexpr Pixel kBlue = 0x0000CC;
// Distance in pixels from the edge of the client area to the text, so the first line starts at (4,
// 4).
constexpr int kMargin = 4;

class HtmlViewWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    notifications().clear();
    ASSERT_TRUE(InitHTMLControl(nullptr));
    ASSERT_TRUE(InitHTMLControl(nullptr));  // a second time is harmless
    registerClass(u"Host", hostProc);
    // A popup without a border, so its client area is the whole 200 by 120 window and the view's
    // position counts from (20, 60).
    host_ = CreateWindowExW(0, u"Host", u"", WS_POPUP | WS_VISIBLE, 20, 60, 200, 120, nullptr, nullptr, nullptr, nullptr);
    makeView();
    ASSERT_NE(view_, nullptr);
  }

  // Kept apart from SetUp so that a test can replace the view with a fresh one. The window is 192
  // by 112 with a one-pixel border, which leaves a client area of 190 by 110; the tests use these
  // numbers directly.
  void makeView() {
    // For a child window the menu argument is its id. The 7 comes back as idFrom in the
    // notifications.
    view_ = CreateWindowExW(0, DISPLAYCLASS, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 4, 4, 192, 112,
                            host_, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    RECT frame{};
    GetWindowRect(view_, &frame);
    // With the host at (20, 60) and the view at (4, 4) inside it, this is (25, 65) on the screen.
    client_ = POINT{frame.left + 1, frame.top + 1};  // inside the one-pixel border
  }

  void show(const std::u16string& html) {
    // In two pieces cut inside a tag, and a null text that adds nothing: the view joins what it gets.
    const std::u16string first = html.substr(0, html.size() / 2);
    const std::u16string second = html.substr(html.size() / 2);
    SendMessageW(view_, DTM_ADDTEXTW, 0, reinterpret_cast<LPARAM>(first.c_str()));
    SendMessageW(view_, DTM_ADDTEXTW, 0, 0);
    // SendMessageW returns only after the view has handled the text, so the local strings live
    // long enough.
    SendMessageW(view_, DTM_ADDTEXTW, 0, reinterpret_cast<LPARAM>(second.c_str()));
    SendMessageW(view_, DTM_ENDOFSOURCE, 0, 0);
    pumpPending();
  }

  // A pixel in the view's client coordinates.
  Pixel at(int x, int y) { return screen().at(client_.x + x, client_.y + y); }
  // The right and bottom edges are not counted, as usual for a RECT, so a rectangle of 190 by 4
  // holds 760 pixels.
  int count(const RECT& rect, Pixel color) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) n += at(x, y) == color;
    return n;
  }
  // Rows of 150 pixels from the left edge, top row first. They end well before the scroll bar at x
  // = 187, so two bands differ only when the text differs, not when the thumb moves.
  std::vector<Pixel> band(int top, int bottom) {
    std::vector<Pixel> pixels;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 150; ++x) pixels.push_back(at(x, y));
    return pixels;
  }
  void tapClient(int x, int y) {
    tap(client_.x + x, client_.y + y);
    pumpPending();
  }
  // Thirty paragraphs are far more than 110 pixels can show. The changing letter makes
  // neighbouring paragraphs look different, so a scroll shows in the pixels.
  std::u16string longText() {
    std::u16string text;
    for (int i = 0; i < 30; ++i) text += u"<p>Paragraph " + std::u16string(1, char16_t(u'A' + i % 26)) + u" of the long page</p>";
    return text;
  }

  HWND host_ = nullptr;
  HWND view_ = nullptr;
  POINT client_{0, 0};
};

TEST_F(HtmlViewWindowTest, PaintsTextOnWhiteWithBlueUnderlinedLinks) {
  show(u"<p>Hello <a href=\"http://x.org/\">link</a></p>");
  const int line = fontMetrics(FontStyle::Regular).lineHeight;
  const int hello = measureText(u"Hello ", FontStyle::Regular);
  const int link = measureText(u"link", FontStyle::Regular);
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(189, 109), kWhite);
  EXPECT_EQ(count(RECT{0, 0, 190, kMargin}, kWhite), 190 * kMargin);  // the top margin
  EXPECT_GT(count(RECT{kMargin, kMargin, kMargin + hello, kMargin + line}, kBlack), 10);
  EXPECT_EQ(count(RECT{kMargin, kMargin, kMargin + hello, kMargin + line}, kBlue), 0);
  const RECT linkArea{kMargin + hello, kMargin, kMargin + hello + link, kMargin + line};
  // The underline alone gives as many blue pixels as the link is wide; more than that proves that
  // the letters are blue too.
  EXPECT_GT(count(linkArea, kBlue), link);
  EXPECT_EQ(count(linkArea, kBlack), 0);
  // The underline is a single row placed by the font's ascent: with an ascent of 11 it would be
  // row 4 + 11 + 1 = 16.
  const int underline = kMargin + fontMetrics(FontStyle::Regular).ascent + 1;
  EXPECT_EQ(count(RECT{kMargin + hello, underline, kMargin + hello + link, underline + 1}, kBlue), link);
  // A short page has no scroll bar.
  EXPECT_EQ(count(RECT{187, 0, 190, 110}, kWhite), 3 * 110);
}

TEST_F(HtmlViewWindowTest, TapOnALinkNotifiesTheParentWithTheTarget) {
  show(u"<p>Hello <a href=\"http://x.org/a&amp;b\">link</a> after</p>");
  const int hello = measureText(u"Hello ", FontStyle::Regular);
  tapClient(kMargin + 2, kMargin + 5);  // on "Hello": no link
  EXPECT_TRUE(notifications().empty());
  tapClient(kMargin + hello + 3, kMargin + 5);
  ASSERT_EQ(notifications().size(), 1u);
  EXPECT_EQ(notifications()[0].code, NM_HOTSPOT);
  EXPECT_EQ(notifications()[0].from, view_);
  EXPECT_EQ(notifications()[0].id, 7u);
  EXPECT_EQ(notifications()[0].target, u"http://x.org/a&b");
  EXPECT_EQ(GetFocus(), view_);
}

// A link its parent leaves to the view: the view hands to the shell only a web or mail address written
// exactly so, or a name without a scheme (a page of the program's folder); any other address it keeps.
TEST_F(HtmlViewWindowTest, ALinkLeftToTheViewGoesToTheShellOnlyWhenItIsAnAddressOrALocalName) {
  // What the view hands to the shell is seen through the event log, so the log is opened on a
  // temporary file first.
  support::TempFolder logFolder;
  std::string error;
  ASSERT_TRUE(eventLog().open(logFolder.host() + "/log.jsonl", error)) << error;
  const struct {
    std::u16string target;
    bool isOpened;
  } cases[] = {
      {u"http://", false},       {u"HTTP://x", false},         {u"Http://x", false},
      {u"mailto:x", false},      {u"http://x", true},          {u"mailto://x", true},
      {u"more-puzzles.html", true},
  };
  for (const auto& c : cases) {
    const std::string target(c.target.begin(), c.target.end());
    SCOPED_TRACE(target);
    // Text sent to a view is added to what it already has, so without a new view the first case's
    // link would stay under the tap.
    DestroyWindow(view_);
    makeView();
    show(u"<p><a href=\"" + c.target + u"\">link</a></p>");
    // The log grows from case to case; only what follows this length belongs to the tap below.
    const size_t before = logFolder.read("log.jsonl").size();
    tapClient(kMargin + 3, kMargin + 5);
    ASSERT_FALSE(notifications().empty());
    EXPECT_EQ(notifications().back().target, c.target) << "the parent hears of it first";
    const std::string logged = logFolder.read("log.jsonl").substr(before);
    // An opened link must be the very first thing logged after the tap, hence position 0. For the
    // others the entry must not occur at all.
    EXPECT_EQ(logged.find("{\"event\":\"shell execute\",\"target\":\"" + target + "\""), c.isOpened ? 0u : std::string::npos)
        << logged;
  }
  eventLog().close();
}

TEST_F(HtmlViewWindowTest, PressOnALinkReleasedElsewhereOrDraggedIsNoTap) {
  show(u"<p>Hello <a href=\"t\">link</a> after</p>");
  const int x = client_.x + kMargin + measureText(u"Hello ", FontStyle::Regular) + 3;
  const int y = client_.y + kMargin + 5;
  // Two gestures that must not count as taps. The first is released 60 pixels away; the second
  // leaves the point by 20 pixels and comes back, so the movement itself has to cancel the tap,
  // not just the place of release.
  stylus(InputEvent::Kind::StylusDown, x, y);
  stylus(InputEvent::Kind::StylusUp, x + 60, y);
  stylus(InputEvent::Kind::StylusDown, x, y);
  stylus(InputEvent::Kind::StylusMove, x, y + 20);
  stylus(InputEvent::Kind::StylusMove, x, y);
  stylus(InputEvent::Kind::StylusUp, x, y);
  pumpPending();
  EXPECT_TRUE(notifications().empty());
}

TEST_F(HtmlViewWindowTest, ImagesAreAnnouncedToTheParent) {
  show(u"<p>a <img src=\"one.gif\"> b <img src='two.gif'></p>");
  // Both arrive without any tap, in the order of the text.
  ASSERT_EQ(notifications().size(), 2u);
  EXPECT_EQ(notifications()[0].code, NM_INLINE_IMAGE);
  EXPECT_EQ(notifications()[0].target, u"one.gif");
  EXPECT_EQ(notifications()[1].target, u"two.gif");
}

TEST_F(HtmlViewWindowTest, LongPagesScrollByTheDpadAndTheStylus) {
  show(longText());
  // The scroll bar at the right edge: its thumb at the top.
  EXPECT_GT(count(RECT{187, 0, 190, 20}, 0x808080), 0);
  // Track and thumb together cover the whole strip, so no white is left in it.
  EXPECT_EQ(count(RECT{187, 0, 190, 110}, kWhite), 0);
  const std::vector<Pixel> top = band(0, 40);
  SetFocus(view_);
  key(VK_DOWN);
  pumpPending();
  EXPECT_NE(band(0, 40), top);
  key(VK_UP);
  pumpPending();
  EXPECT_EQ(band(0, 40), top);
  key(VK_UP);  // already at the top
  pumpPending();
  EXPECT_EQ(band(0, 40), top);
  // A drag upwards moves the text up with the stylus.
  const int line = fontMetrics(FontStyle::Regular).lineHeight;
  // Taken before the drag. The stylus then moves up by exactly two lines, from 2 * line + 10 to
  // 10, so these rows must end up at the top.
  const std::vector<Pixel> lower = band(2 * line, 2 * line + 40);
  stylus(InputEvent::Kind::StylusDown, client_.x + 50, client_.y + 2 * line + 10);
  stylus(InputEvent::Kind::StylusMove, client_.x + 50, client_.y + 10);
  stylus(InputEvent::Kind::StylusUp, client_.x + 50, client_.y + 10);
  pumpPending();
  EXPECT_EQ(band(0, 40), lower);
  EXPECT_TRUE(notifications().empty());
}

TEST_F(HtmlViewWindowTest, AWheelNotchScrollsThreeLinesWhereverTheFocusIs) {
  show(longText());
  // The focus is moved off the view, so that the scrolling below can come only from the pointer's
  // position.
  SetFocus(host_);
  const int line = fontMetrics(FontStyle::Regular).lineHeight;
  const std::vector<Pixel> top = band(0, 40);
  // Taken before scrolling, as the picture expected at the top after one notch.
  const std::vector<Pixel> threeLinesDown = band(3 * line, 3 * line + 40);
  // The event carries the pointer's position, a point inside the view. It is queued at the backend
  // and delivered by the pump.
  auto wheel = [&](int notches) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.x = client_.x + 50;
    event.y = client_.y + 50;
    event.notches = notches;
    backend().steps.push_back(event);
    pumpPending();
  };
  wheel(-1);  // towards the user: the text moves up
  EXPECT_EQ(band(0, 40), threeLinesDown);
  wheel(1);
  EXPECT_EQ(band(0, 40), top);
  wheel(2);  // already at the top
  EXPECT_EQ(band(0, 40), top);
  EXPECT_EQ(GetFocus(), host_) << "the wheel scrolls what is under the pointer without taking the focus";
}

TEST_F(HtmlViewWindowTest, ScrollingStopsAtTheEndOfTheText) {
  show(longText());
  SetFocus(view_);
  // Far more presses than the page needs, so the view is at its end; one more press must then
  // change nothing.
  for (int i = 0; i < 200; ++i) key(VK_DOWN);
  pumpPending();
  const std::vector<Pixel> bottom = band(60, 110);
  key(VK_DOWN);
  pumpPending();
  EXPECT_EQ(band(60, 110), bottom);
  // The last line is in view above the bottom margin.
  const int line = fontMetrics(FontStyle::Regular).lineHeight;
  EXPECT_GT(count(RECT{kMargin, 110 - kMargin - line, 150, 110 - kMargin}, kBlack), 10);
}

TEST_F(HtmlViewWindowTest, ResizingWrapsAgain) {
  show(u"<p>words that fit on one line</p>");
  const int line = fontMetrics(FontStyle::Regular).lineHeight;
  // At full width the second line is blank, which makes the black pixels found there later a sign
  // of wrapping.
  EXPECT_EQ(count(RECT{0, kMargin + line, 190, kMargin + 2 * line}, kBlack), 0);
  // A window 60 wide leaves 58 inside the border. The top left corner does not move, so client_
  // stays right.
  MoveWindow(view_, 4, 4, 60, 112, TRUE);
  pumpPending();
  EXPECT_GT(count(RECT{0, kMargin + line, 58, kMargin + 2 * line}, kBlack), 10);
}

TEST_F(HtmlViewWindowTest, TextAddedAfterTheEndIsShownAtTheNextEnd) {
  show(u"<p>first</p>");
  const std::vector<Pixel> before = band(0, 60);
  SendMessageW(view_, DTM_ADDTEXTW, 0, reinterpret_cast<LPARAM>(u"<p>second</p>"));
  SendMessageW(view_, DTM_ENDOFSOURCE, 0, 0);
  pumpPending();
  EXPECT_NE(band(0, 60), before);
  // Fourteen rows of 150 pixels, the first 2100 of the band: the old text stays in its place and
  // the new paragraph appears below it.
  EXPECT_EQ(band(0, 14), std::vector<Pixel>(before.begin(), before.begin() + 14 * 150));
}

TEST_F(HtmlViewWindowTest, TakesTheFocusFromItsHostButFromNoOtherWindow) {
  SetFocus(host_);
  show(u"<p>first</p>");
  EXPECT_EQ(GetFocus(), view_);

  // A window of the same class as the host but not the view's parent, so a focus here must be left
  // alone.
  HWND other = CreateWindowExW(0, u"Host", u"", WS_POPUP | WS_VISIBLE, 0, 30, 50, 50, nullptr, nullptr, nullptr, nullptr);
  SetFocus(other);
  show(u"<p>second</p>");
  EXPECT_EQ(GetFocus(), other);
}

TEST_F(HtmlViewWindowTest, DestroyedViewsForgetTheirText) {
  show(u"<p>gone</p>");
  DestroyWindow(view_);
  // The handle is kept after its window is gone. A message to it must be ignored and return 0.
  EXPECT_EQ(SendMessageW(view_, DTM_ADDTEXTW, 0, reinterpret_cast<LPARAM>(u"x")), 0);
}

}  // namespace
}  // namespace device::testing
