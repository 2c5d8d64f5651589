// The three screen layouts: which artwork each screen size uses and where the board, the information
// panel and the hotspot icon are drawn.
#pragma once

#include <cstdint>

// Positions are in the main window's client coordinates; the *DX / *DY pairs are offsets from the
// panel's current position (normal or pop-up).
struct ScreenLayout {
  int32_t screenWidth;
  int32_t screenHeight;
  int32_t panelId;
  int32_t panelX;
  int32_t panelY;
  int32_t popupPanelX;
  int32_t popupPanelY;
  int32_t modeIconId;
  int32_t modeIconDX;
  int32_t modeIconDY;
  int32_t digitsId;
  uint8_t digitWidths[10];
  int32_t numberDX;
  int32_t numberDY;
  int32_t turnsDX;
  int32_t turnsDY;
  int32_t tileStripId;
  int32_t boardOriginX;
  int32_t boardOriginY;
  int32_t hotspotId;  // 0: the layout has no hotspot
  int32_t hotspotX;
  int32_t hotspotY;
};

inline constexpr int ScreenLayoutCount = 3;
// Entry 0 (240 x 320) is also the layout of every screen size that has no entry of its own.
extern const ScreenLayout screenLayouts[ScreenLayoutCount];

// The layout for the screen the program runs on; never null.
const ScreenLayout* chooseScreenLayout();
