// Drawing the information panel from its artwork and figures, and the hotspot's hit test.
#include "view/info_panel.h"

#include "board/strip_drawing.h"

namespace {

// Draws the panel in layers from one set of artwork and figures, and answers where it and the
// hotspot lie. panelPosition picks the normal or pop-up place for both panelArea and drawPanel, so
// the reported rectangle agrees with the drawing. Numbers pass through formatThreeDigits and then
// drawDigits, which copies glyphs from the digit strip.
constexpr int modeLabelFrames = 2;

POINT panelPosition(const ScreenLayout& layout, bool isPopup) {
  return isPopup ? POINT{layout.popupPanelX, layout.popupPanelY} : POINT{layout.panelX, layout.panelY};
}

// Draws the digits of the text from (x, y) on, each as wide as its glyph; other characters are skipped.
void drawDigits(HDC surface, BitmapSource& source, const PanelArt& art, int32_t x, int32_t y,
                const std::array<char, 3>& text) {
  const SIZE strip = bitmapSize(art.digits);
  for (char character : text) {
    // A skipped character does not move x, so it leaves no gap.
    if (character < '0' || character > '9') continue;
    const int digit = character - '0';
    source.copy(surface, x, y, art.digitWidth[digit], strip.cy, art.digits, art.digitOffset[digit], 0);
    x += art.digitWidth[digit];
  }
}

}  // namespace

std::array<char, 3> formatThreeDigits(uint32_t value) {
  std::array<char, 3> text{'0', '0', '0'};
  // Fills from the right and stops early at 0: 7 gives 007, and 1234 gives 234 because the
  // thousands never get a place.
  for (int position = 2; position >= 0 && value != 0; --position) {
    text[static_cast<size_t>(position)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return text;
}

RECT panelArea(const ScreenLayout& layout, HBITMAP panel, bool isPopup) {
  const POINT place = panelPosition(layout, isPopup);
  const SIZE size = bitmapSize(panel);
  return RECT{place.x, place.y, place.x + size.cx, place.y + size.cy};
}

void drawPanel(HDC surface, const ScreenLayout& layout, const PanelArt& art, const PanelFigures& figures) {
  // One memory context serves every piece of the panel.
  BitmapSource source;
  // Drawn first, so a popped-up panel that overlaps the icon ends up on top.
  if (art.hotspot) source.copyFrame(surface, layout.hotspotX, layout.hotspotY, art.hotspot, 0, 1);
  const POINT panel = panelPosition(layout, figures.isPopup);
  // The panel goes before the label and the digits, which are placed relative to it and would
  // otherwise be painted over.
  source.copyFrame(surface, panel.x, panel.y, art.panel, 0, 1);
  source.copyFrame(surface, panel.x + layout.modeIconDX, panel.y + layout.modeIconDY, art.modeIcon,
                   figures.isWrapAround ? 1 : 0, modeLabelFrames);
  drawDigits(surface, source, art, panel.x + layout.numberDX, panel.y + layout.numberDY,
             formatThreeDigits(figures.puzzleNumber));
  drawDigits(surface, source, art, panel.x + layout.turnsDX, panel.y + layout.turnsDY,
             formatThreeDigits(figures.turns));
}

bool isOnHotspot(const ScreenLayout& layout, HBITMAP hotspot, int32_t x, int32_t y) {
  if (!hotspot) return false;
  const SIZE icon = bitmapSize(hotspot);
  // The left and top edges count as inside, the right and bottom ones do not.
  return x >= layout.hotspotX && x < layout.hotspotX + icon.cx && y >= layout.hotspotY && y < layout.hotspotY + icon.cy;
}
