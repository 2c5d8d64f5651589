// Panel pictures: dark blue plates with grey label boxes and sunken displays. The displays are
// placed exactly where the game draws the puzzle number, the mode label and the turn counter, and
// are filled with the colour those pictures carry, so the values look printed on the display.
#include "tools/art/panel_art.h"

#include <string_view>

#include "tools/art/lettering_art.h"
#include "tools/art/pixel_font.h"

namespace art {
namespace {

struct Rect {
  int x;
  int y;
  int w;
  int h;
};

constexpr int threeDigitsWidth = 27;  // the widest value, three glyphs of 9 pixels
constexpr int modeLabelWidth = 61;

// A value's display: the value area, widened by one pixel sideways, inside a sunken frame.
void drawDisplay(IndexedImage& panel, Rect value, int sideMargin) {
  Rect inner{value.x - sideMargin, value.y, value.w + 2 * sideMargin, value.h};
  panel.bevel(inner.x - 1, inner.y - 1, inner.w + 2, inner.h + 2, Black, BoxLight);
  panel.fillRect(inner.x, inner.y, inner.w, inner.h, valueBackground);
}

void drawBox(IndexedImage& panel, Rect box) {
  panel.fillRect(box.x, box.y, box.w, box.h, BoxGrey);
  panel.bevel(box.x, box.y, box.w, box.h, BoxLight, BoxDark);
}

// The label centred in the span [left, right] and vertically in the box.
void drawLabel(IndexedImage& panel, Rect box, int left, int right, std::string_view label) {
  int x = left + (right - left + 1 - textWidth(label, FontWeight::Bold)) / 2;
  int y = box.y + (box.h - glyphHeight) / 2;
  drawText(panel, x, y, label, LabelInk, FontWeight::Bold);
}

// The plate with a rivet in each corner of the part that is seen.
void drawPlate(IndexedImage& panel, int visibleWidth) {
  panel.fillRect(0, 0, panel.width(), panel.height(), PanelBlue);
  panel.bevel(0, 0, panel.width(), panel.height(), PanelBlueLight, PanelBlueDark);
  for (int x : {2, visibleWidth - 4}) {
    for (int y : {2, panel.height() - 4}) {
      panel.bevel(x, y, 2, 2, PanelBlueLight, PanelBlueDark);
    }
  }
}

// A box with its label on the left and the value's display on the right.
void drawInlineBox(IndexedImage& panel, Rect box, std::string_view label, Rect value, int sideMargin) {
  drawBox(panel, box);
  drawDisplay(panel, value, sideMargin);
  drawLabel(panel, box, box.x + 1, value.x - sideMargin - 2, label);
}

// A box with its label centred, and the value's display underneath.
void drawStackedBox(IndexedImage& panel, Rect box, std::string_view label, Rect value, int sideMargin) {
  drawBox(panel, box);
  drawLabel(panel, box, box.x + 1, box.x + box.w - 2, label);
  drawDisplay(panel, value, sideMargin);
}

}  // namespace

IndexedImage drawWidePanel() {
  IndexedImage panel(241, 52);
  drawPlate(panel, panel.width());
  drawInlineBox(panel, {1, 6, 117, 21}, "PUZZLE", {87, 9, threeDigitsWidth, digitHeight}, 1);
  drawInlineBox(panel, {122, 6, 118, 21}, "TURNS", {210, 9, threeDigitsWidth, digitHeight}, 1);
  drawInlineBox(panel, {60, 28, 124, 20}, "MODE", {118, 30, modeLabelWidth, digitHeight}, 0);
  return panel;
}

// On the 320 x 240 screen the panel stands at x 231, so only its left 89 columns are visible: every
// box and display ends by column 88, the screen's last. The game draws the numbers from x 65, so
// inside the number displays' frames 23 pixels fit; a value of three 8-pixel glyphs covers the
// frame's right edge, and one with a 6 in it runs off the screen, as the fixed positions demand.
IndexedImage drawTallPanel() {
  constexpr int visibleWidth = 89;
  constexpr int numberX = 65;
  // The value's area, then its one-pixel margin, then the frame's right edge on the last visible column.
  constexpr int numberWidth = (visibleWidth - 1) - numberX - 1;
  IndexedImage panel(101, 142);
  drawPlate(panel, visibleWidth);
  drawStackedBox(panel, {4, 6, 85, 17}, "PUZZLE", {numberX, 26, numberWidth, digitHeight}, 1);
  drawStackedBox(panel, {4, 54, 85, 17}, "MODE", {27, 74, modeLabelWidth, digitHeight}, 0);
  drawStackedBox(panel, {4, 98, 85, 17}, "TURNS", {numberX, 118, numberWidth, digitHeight}, 1);
  return panel;
}

}  // namespace art
