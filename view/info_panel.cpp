// The information panel: the puzzle number, the turn counter and the mode label, and on the square
// screen its five-second pop-up over the lower board rows.
#include "view/info_panel.h"

#include "play/game_window.h"
#include "view/strip_drawing.h"

namespace {

constexpr int modeLabelFrames = 2;

}  // namespace

std::array<char, 3> formatThreeDigits(uint32_t value) {
  std::array<char, 3> text{'0', '0', '0'};
  for (int position = 2; position >= 0 && value != 0; --position) {
    text[static_cast<size_t>(position)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return text;
}

namespace {

POINT panelPosition(const ScreenLayout& layout, bool isPopup) {
  return isPopup ? POINT{layout.popupPanelX, layout.popupPanelY} : POINT{layout.panelX, layout.panelY};
}

}  // namespace

void GameWindow::drawDigits(HDC surface, BitmapSource& source, int32_t dx, int32_t dy, const char* text, int count) {
  const POINT panel = panelPosition(*layout, infoPopupVisible != 0);
  int32_t x = panel.x + dx;
  const int32_t y = panel.y + dy;
  const SIZE strip = bitmapSize(digitsBitmap);
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    const int digit = text[i] - '0';
    source.copy(surface, x, y, digitWidth[digit], strip.cy, digitsBitmap, digitOffset[digit], 0);
    x += digitWidth[digit];
  }
}

void GameWindow::drawInfoPanel(HDC surface, const ScreenLayout* screenLayout) {
  BitmapSource source;
  if (hotspotBitmap) source.copyFrame(surface, screenLayout->hotspotX, screenLayout->hotspotY, hotspotBitmap, 0, 1);
  const POINT panel = panelPosition(*screenLayout, infoPopupVisible != 0);
  source.copyFrame(surface, panel.x, panel.y, panelBitmap, 0, 1);
  source.copyFrame(surface, panel.x + screenLayout->modeIconDX, panel.y + screenLayout->modeIconDY, modeIconBitmap,
                   board.isWrapAround() ? 1 : 0, modeLabelFrames);
  drawDigits(surface, source, screenLayout->numberDX, screenLayout->numberDY,
             formatThreeDigits(currentPuzzle + 1).data(), 3);
  drawDigits(surface, source, screenLayout->turnsDX, screenLayout->turnsDY, formatThreeDigits(turnCount).data(), 3);
}

bool GameWindow::hitsHotspot(int32_t x, int32_t y) const {
  if (!hotspotBitmap) return false;
  const SIZE icon = bitmapSize(hotspotBitmap);
  return x >= layout->hotspotX && x < layout->hotspotX + icon.cx && y >= layout->hotspotY &&
         y < layout->hotspotY + icon.cy;
}

void GameWindow::showInfoPopup() {
  infoPopupVisible = 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  // Setting the timer again restarts it: the five seconds count from the latest show.
  SetTimer(hwnd, infoPopupTimer, infoPopupMs, nullptr);
}

void GameWindow::hideInfoPopup() {
  infoPopupVisible = 0;
  InvalidateRect(hwnd, nullptr, FALSE);
  KillTimer(hwnd, infoPopupTimer);
}
