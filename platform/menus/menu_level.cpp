// One open level of a menu: placement on the screen, item geometry, selection, scrolling, hit tests
// and the paint of its window.
#include "platform/menus/menu_level.h"

#include <algorithm>

#include "device_metrics.h"
#include "platform/menus/menu_table.h"
#include "platform/window/window_hooks.h"

namespace device {
namespace {

// Lays out and draws one open level of a menu. The constructor measures the items, decides whether
// they need scrolling, fixes the rectangle and creates the window; that size and the scrolling
// flag then stay as they are. Afterwards only the selection and the first visible item change, and
// each such change invalidates the window so that the next paint shows it. Painting, hit tests and
// submenu anchors build on the same item area and item heights, so what is drawn and what is
// tapped agree. Items are looked up through the menu handle on each use, not cached.
constexpr int kFrame = 1;
constexpr int kCheckColumn = 20;   // the check mark's column, left of the text
constexpr int kTextRightPad = 12;
constexpr int kArrowColumn = 14;   // the submenu arrow's column, right of the text
constexpr int kMinWidth = 80;

// Null for an unknown menu or an index out of range, which covers -1 for no selection. The pointer
// leads into the menu's item vector, so it must not be kept across a change to the menu.
const MenuItem* itemOf(HMENU menu, int item) {
  Menu* found = findMenu(menu);
  if (!found || item < 0 || item >= static_cast<int>(found->items.size())) return nullptr;
  return &found->items[static_cast<size_t>(item)];
}

// The widest row plus the frame. A 50-pixel text needs 20 + 50 + 12 = 82, so the level is 84 wide,
// or 98 if that item has a submenu; a 30-pixel text gives 64, which the minimum raises to 80.
int contentWidth(HMENU menu) {
  int widest = 0;
  if (Menu* found = findMenu(menu))
    for (const MenuItem& item : found->items) {
      if (item.isSeparator()) continue;
      int width = kCheckColumn + textWidth(displayText(item.text)) + kTextRightPad + (item.isPopup() ? kArrowColumn : 0);
      widest = std::max(widest, width);
    }
  return std::max(kMinWidth, widest + 2 * kFrame);
}

// Places a rectangle of the given size at the anchor and keeps it on the screen.
RECT place(const RECT& anchor, MenuLevel::Placement placement, int width, int height) {
  RECT area = workArea();
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int left = anchor.left;
  int top = anchor.top - height;
  if (placement == MenuLevel::Placement::AboveRight) left = anchor.right - width;
  if (placement == MenuLevel::Placement::Beside) {
    // Two pixels of overlap tie the submenu to its parent.
    left = anchor.right - 2;
    // A submenu that would leave the screen on the right opens to the left of its parent instead.
    if (left + width > screenWidth) left = anchor.left + 2 - width;
    // Raising the window by the frame puts the submenu's first row level with the parent item.
    // Near the bottom it moves up until it ends at the work area's edge.
    top = std::min(anchor.top - kFrame, static_cast<int>(area.bottom) - height);
  }
  // The inner max keeps the upper bound from going below 0 when the level is wider than the
  // screen; std::clamp requires ordered bounds.
  left = std::clamp(left, 0, std::max(0, screenWidth - width));
  top = std::max(top, static_cast<int>(area.top));
  return RECT{left, top, left + width, top + height};
}

}  // namespace

MenuLevel::MenuLevel(HMENU menu, HWND owner, const RECT& anchor, Placement placement, LPARAM procedureData)
    : menu_(menu) {
  RECT area = workArea();
  // A submenu may slide up, so it can use the full work area, while a level above a button has
  // only the room over its anchor. Ten plain items need 202 pixels; with the anchor at 180 and the
  // work area starting at 26, 154 are available, so the level scrolls and is 154 high.
  int available = placement == Placement::Beside ? area.bottom - area.top : anchor.top - area.top;
  int content = 2 * kFrame;
  for (int i = 0; i < itemCount(); ++i) content += itemHeight(i);
  isScrolling_ = content > available;
  int height = isScrolling_ ? available : content;
  rect_ = place(anchor, placement, std::min(contentWidth(menu), GetSystemMetrics(SM_CXSCREEN)), height);
  window_ = CreateWindowExW(0, kMenuClassName, u"", WS_POPUP, rect_.left, rect_.top, rect_.right - rect_.left,
                            rect_.bottom - rect_.top, owner, nullptr, nullptr, nullptr);
  // Set only once the window exists, so messages sent during creation find no tracker and take the
  // window procedure's fallback.
  SetWindowLongW(window_, GWL_USERDATA, procedureData);
  markAsOverlay(window_);
}

MenuLevel::~MenuLevel() {
  // The window may already be gone with its owner. The user data is cleared first because
  // WM_DESTROY would otherwise reach the tracker, which ends the whole menu on it, even when only
  // a submenu is closing.
  if (IsWindow(window_)) {
    SetWindowLongW(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
  }
}

int MenuLevel::itemCount() const {
  Menu* found = findMenu(menu_);
  return found ? static_cast<int>(found->items.size()) : 0;
}

int MenuLevel::itemHeight(int item) const {
  const MenuItem* found = itemOf(menu_, item);
  return found && found->isSeparator() ? kMenuSeparatorHeight : kMenuItemHeight;
}

RECT MenuLevel::itemArea() const {
  RECT area{kFrame, kFrame, rect_.right - rect_.left - kFrame, rect_.bottom - rect_.top - kFrame};
  // The scroll bands come out of the item area: a level 154 high keeps 15 to 139, which is 124
  // pixels for items.
  if (isScrolling_) {
    area.top += kMenuScrollBandHeight;
    area.bottom -= kMenuScrollBandHeight;
  }
  return area;
}

// The smallest first item from which the rest of the menu fits in the item area.
int MenuLevel::lastFirstVisible() const {
  // Counts back from the last item while whole rows still fit. Ten plain items in 124 pixels leave
  // room for six, so the result is 4.
  int room = itemArea().bottom - itemArea().top;
  int first = itemCount();
  while (first > 0 && room - itemHeight(first - 1) >= 0) room -= itemHeight(--first);
  return first;
}

bool MenuLevel::isFullyVisible(int item) const {
  if (item < first_) return false;
  int bottom = itemArea().top;
  for (int i = first_; i <= item; ++i) bottom += itemHeight(i);
  return bottom <= itemArea().bottom;
}

void MenuLevel::select(int item) {
  if (item >= itemCount()) item = -1;
  selected_ = item;
  // Scrolls no further than needed: an item above the view becomes the first, one below pulls the
  // view down row by row. With 124 pixels of plain items and the view at 0, selecting item 8 moves
  // the first item to 3.
  if (item >= 0 && isScrolling_) {
    if (item < first_) first_ = item;
    while (!isFullyVisible(item) && first_ < item) ++first_;
  }
  invalidate();
}

void MenuLevel::moveSelection(int direction) {
  int count = itemCount();
  if (count == 0) return;
  // With nothing selected, the start lies just outside the list, so the first step lands on item 0
  // going down or on the last item going up. Greyed items are not skipped, and a menu of
  // separators alone keeps its selection after one full round.
  int item = selected_ < 0 ? (direction > 0 ? -1 : count) : selected_;
  for (int step = 0; step < count; ++step) {
    item = (item + direction + count) % count;
    const MenuItem* found = itemOf(menu_, item);
    if (found && !found->isSeparator()) {
      select(item);
      return;
    }
  }
}

bool MenuLevel::scrollBy(int items) {
  // The selection stays put and may scroll out of view.
  int first = std::clamp(first_ + items, 0, lastFirstVisible());
  if (first == first_) return false;
  first_ = first;
  invalidate();
  return true;
}

int MenuLevel::pageSize() const {
  RECT area = itemArea();
  // Rows are counted at full item height, separators included. In 124 pixels six fit, so a page is
  // five and one item stays in sight as a landmark.
  return std::max(1, (area.bottom - area.top) / kMenuItemHeight - 1);
}

RECT MenuLevel::itemScreenRect(int item) const {
  if (!isFullyVisible(item)) return RECT{};
  RECT area = itemArea();
  int top = area.top;
  for (int i = first_; i < item; ++i) top += itemHeight(i);
  return RECT{rect_.left + area.left, rect_.top + top, rect_.left + area.right, rect_.top + top + itemHeight(item)};
}

MenuHit MenuLevel::hitTest(POINT point) const {
  if (point.x < rect_.left || point.x >= rect_.right || point.y < rect_.top || point.y >= rect_.bottom) return {};
  int y = point.y - rect_.top;
  RECT area = itemArea();
  if (isScrolling_ && y < area.top) return {MenuHit::Kind::ScrollUp, -1};
  if (isScrolling_ && y >= area.bottom) return {MenuHit::Kind::ScrollDown, -1};
  int top = area.top;
  for (int i = first_; i < itemCount() && top < area.bottom; ++i) {
    // A row cut off at the bottom is not painted, so it reports item -1: the point still belongs
    // to this level but picks nothing.
    if (y >= top && y < top + itemHeight(i)) return {MenuHit::Kind::Item, isFullyVisible(i) ? i : -1};
    top += itemHeight(i);
  }
  return {MenuHit::Kind::Nothing, -1};
}

void MenuLevel::invalidate() { InvalidateRect(window_, nullptr, FALSE); }

void MenuLevel::paint(const PAINTSTRUCT& paint) {
  namespace colors = shell_colors;
  LayerCanvas canvas(window_, paint);
  RECT client{0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top};
  canvas.fill(client, colors::kMenu);
  canvas.frame(client, colors::kMenuFrame);
  RECT area = itemArea();
  if (isScrolling_) {
    RECT up{area.left, kFrame, area.right, area.top};
    RECT down{area.left, area.bottom, area.right, client.bottom - kFrame};
    canvas.fill(up, colors::kScrollBand);
    canvas.fill(down, colors::kScrollBand);
    canvas.arrow(up, LayerCanvas::Arrow::Up, first_ > 0 ? colors::kText : colors::kSeparator);
    canvas.arrow(down, LayerCanvas::Arrow::Down, first_ < lastFirstVisible() ? colors::kText : colors::kSeparator);
  }
  int top = area.top;
  // Stops before the first row that would not fit whole, the same limit isFullyVisible applies.
  for (int i = first_; i < itemCount() && top + itemHeight(i) <= area.bottom; ++i) {
    paintItem(canvas, i, top);
    top += itemHeight(i);
  }
}

void MenuLevel::paintItem(LayerCanvas& canvas, int item, int top) {
  namespace colors = shell_colors;
  const MenuItem* found = itemOf(menu_, item);
  if (!found) return;
  RECT area = itemArea();
  RECT row{area.left, top, area.right, top + itemHeight(item)};
  if (found->isSeparator()) {
    int middle = top + kMenuSeparatorHeight / 2;
    canvas.fill(RECT{row.left + 4, middle, row.right - 4, middle + 1}, colors::kSeparator);
    return;
  }
  bool isSelected = item == selected_;
  if (isSelected) canvas.fill(row, colors::kHighlight);
  Pixel ink = isSelected ? colors::kHighlightText : colors::kText;
  // A greyed item can still be selected with the keys, so it needs an ink of its own on the
  // highlight.
  if (found->isGrayed()) ink = isSelected ? colors::kSeparator : colors::kGreyText;
  if (found->isChecked()) canvas.checkMark(RECT{row.left, row.top, row.left + kCheckColumn, row.bottom}, ink);
  canvas.text(displayText(found->text), row.left + kCheckColumn, top + (kMenuItemHeight - textLineHeight()) / 2, ink);
  if (found->isPopup())
    canvas.arrow(RECT{row.right - kArrowColumn, row.top, row.right, row.bottom}, LayerCanvas::Arrow::Right, ink);
}

}  // namespace device
