// Hand-drawn digits and lowercase letters, and the mode labels set in the artwork font.
#include "tools/art/lettering_art.h"

#include <string_view>
#include <vector>

#include "tools/art/pixel_font.h"

namespace art {
namespace {

using Rows = std::vector<std::string_view>;

// Each digit is eleven rows of two-pixel strokes; the cell adds a left margin and a drop shadow.
const std::array<Rows, 10> digitShapes = {{
    {".####.", "######", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "######", ".####."},
    {"..##.", ".###.", "####.", "..##.", "..##.", "..##.", "..##.", "..##.", "..##.", "#####", "#####"},
    {".####.", "######", "##..##", "....##", "...###", "..###.", ".###..", "###...", "##....", "######", "######"},
    {".####.", "######", "##..##", "....##", "..###.", "..####", "....##", "....##", "##..##", "######", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "######", "...##.", "...##.", "...##.", "...##."},
    {"######", "######", "##....", "##....", "#####.", "######", "....##", "....##", "##..##", "######", ".####."},
    {".#####.", "#######", "##...##", "##.....", "######.", "#######", "##...##", "##...##", "##...##", "#######",
     ".#####."},
    {"#####", "#####", "...##", "...##", "..##.", "..##.", ".##..", ".##..", ".##..", ".##..", ".##.."},
    {".####.", "######", "##..##", "##..##", ".####.", ".####.", "##..##", "##..##", "##..##", "######", ".####."},
    {".####.", "######", "##..##", "##..##", "##..##", "######", ".#####", "....##", "##..##", "######", ".####."},
}};

// Draws ink where the mask image holds Cyan, with a shadow one pixel down and right.
void inkWithShadow(IndexedImage& target, const IndexedImage& mask, int x, int y, Colour ink, Colour shadow) {
  for (int row = 0; row < mask.height(); ++row) {
    for (int col = 0; col < mask.width(); ++col) {
      if (mask.at(col, row) == Cyan && target.at(x + col + 1, y + row + 1) != ink) {
        target.set(x + col + 1, y + row + 1, shadow);
      }
    }
  }
  for (int row = 0; row < mask.height(); ++row) {
    for (int col = 0; col < mask.width(); ++col) {
      if (mask.at(col, row) == Cyan) {
        target.set(x + col, y + row, ink);
      }
    }
  }
}

IndexedImage drawDigit(int digit) {
  int width = digitWidths[static_cast<std::size_t>(digit)];
  IndexedImage cell(width, digitHeight, valueBackground);
  IndexedImage mask(width, 11, Black);
  mask.drawBitmap(0, 0, digitShapes[static_cast<std::size_t>(digit)], {{'#', Cyan}});
  // Drawn into a cell of its own, a shadow can never spill into the next glyph.
  inkWithShadow(cell, mask, 1, 2, Cyan, LcdShadow);
  return cell;
}

IndexedImage drawModeLabel(std::string_view word) {
  constexpr int labelWidth = 61;
  IndexedImage label(labelWidth, digitHeight, valueBackground);
  IndexedImage mask(labelWidth, digitHeight, Black);
  int x = (labelWidth - textWidth(word, FontWeight::Bold) - 1) / 2;
  drawText(mask, x, 4, word, Cyan, FontWeight::Bold);
  inkWithShadow(label, mask, 0, 0, Cyan, LcdShadow);
  return label;
}

// Lowercase letters for the hotspot, two-pixel strokes, drawn yellow with a dark outline.
const std::array<Rows, 4> hotspotLetters = {{
    {"##", "##", "..", "##", "##", "##", "##", "##", "##"},
    {"##.###.", "#######", "##...##", "##...##", "##...##", "##...##"},
    {"..####", ".##...", ".##...", "#####.", ".##...", ".##...", ".##...", ".##...", ".##..."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", ".#####."},
}};

void drawOutlinedLetter(IndexedImage& icon, int centreX, int baseline, const Rows& rows) {
  int w = static_cast<int>(rows.begin()->size());
  int h = static_cast<int>(rows.size());
  int x = centreX - w / 2;
  int y = baseline - h;
  IndexedImage mask(w, h, Black);
  mask.drawBitmap(0, 0, rows, {{'#', Cyan}});
  auto isInk = [&mask](int col, int row) { return mask.at(col, row) == Cyan; };
  for (int row = -1; row <= h; ++row) {
    for (int col = -1; col <= w; ++col) {
      bool touchesInk = isInk(col - 1, row) || isInk(col + 1, row) || isInk(col, row - 1) || isInk(col, row + 1);
      if (!isInk(col, row) && touchesInk) {
        icon.set(x + col, y + row, BackBlueDark);
      }
    }
  }
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      if (mask.at(col, row) == Cyan) {
        icon.set(x + col, y + row, row == h - 1 ? YellowDark : Yellow);
      }
    }
  }
}

}  // namespace

IndexedImage drawDigitStrip() {
  int total = 0;
  for (int width : digitWidths) {
    total += width;
  }
  IndexedImage strip(total, digitHeight, valueBackground);
  int x = 0;
  for (int digit = 0; digit < 10; ++digit) {
    strip.paste(drawDigit(digit), x, 0);
    x += digitWidths[static_cast<std::size_t>(digit)];
  }
  return strip;
}

IndexedImage drawModeLabels() {
  IndexedImage strip(61, digitHeight * 2, valueBackground);
  strip.paste(drawModeLabel("STANDARD"), 0, 0);
  strip.paste(drawModeLabel("EXPERT"), 0, digitHeight);
  return strip;
}

IndexedImage drawHotspot() {
  constexpr int width = 16;
  constexpr int height = 56;
  IndexedImage icon(width, height, BackBlue);
  // A diagonal weave of two blues, the same family as the window background.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((x + y) % 4 == 0) {
        icon.set(x, y, BackBlueLight);
      }
    }
  }
  // The icon stands at (227, 136) on the 240 x 240 screen, whose right edge and menu bar leave only
  // its left 13 columns and top 52 rows in view: the frame and the letters end inside that part.
  constexpr int visibleWidth = 13;
  constexpr int visibleHeight = 52;
  icon.bevel(0, 0, visibleWidth, visibleHeight, BackBlueLight, BackBlueDark);
  const std::array<int, 4> baselines = {12, 25, 38, 49};
  constexpr int visibleCentre = 7;
  for (std::size_t i = 0; i < hotspotLetters.size(); ++i) {
    drawOutlinedLetter(icon, visibleCentre, baselines[i], hotspotLetters[i]);
  }
  return icon;
}

}  // namespace art
