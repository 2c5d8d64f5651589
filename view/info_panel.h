// The information panel: the puzzle number, the turn counter and the mode label, at the panel's
// place or, on the square screen, at its pop-up place over the lower board rows.
#pragma once

#include <array>
#include <cstdint>

#include "platform.h"
#include "view/screen_layout.h"

// The panel's artwork: bitmaps (the hotspot null where the layout has none) and the digit metrics.
struct PanelArt {
  HBITMAP modeIcon = nullptr;
  HBITMAP panel = nullptr;
  HBITMAP digits = nullptr;
  HBITMAP hotspot = nullptr;
  const int32_t* digitWidth = nullptr;   // 10 glyph widths
  const int32_t* digitOffset = nullptr;  // 10 glyph positions in the digit strip
};

// What the panel shows.
struct PanelFigures {
  bool isPopup = false;
  bool isWrapAround = false;
  uint32_t puzzleNumber = 0;  // as the player counts, from 1
  uint32_t turns = 0;
};

// The three lowest decimal digits of a value, most significant first, with leading zeros.
std::array<char, 3> formatThreeDigits(uint32_t value);

// The client rectangle that the panel's bitmap covers, at its place or its pop-up place.
RECT panelArea(const ScreenLayout& layout, HBITMAP panel, bool isPopup);
// Draws the hotspot icon (where there is one), the panel, the mode label and both number fields.
void drawPanel(HDC surface, const ScreenLayout& layout, const PanelArt& art, const PanelFigures& figures);
// Whether client point (x, y) lies on the hotspot icon; never where the layout has no hotspot.
bool isOnHotspot(const ScreenLayout& layout, HBITMAP hotspot, int32_t x, int32_t y);
