// The three screen layouts and the choice among them by the screen's size.
#include "view/screen_layout.h"

#include "platform.h"

// The table keeps one group of fields per line, as it is read.
// clang-format off
// The digit strip's glyph widths, the same on every screen.
#define CABLORA_DIGIT_WIDTHS {8, 7, 8, 8, 8, 8, 9, 7, 8, 8}

const ScreenLayout screenLayouts[ScreenLayoutCount] = {
    // 240 x 320: 24 x 24 tiles, the wide panel under the board, no hotspot.
    {.screenWidth = 240, .screenHeight = 320,
     .panelId = 108, .panelX = 0, .panelY = 216, .popupPanelX = 10, .popupPanelY = 206,
     .modeIconId = 106, .modeIconDX = 118, .modeIconDY = 30,
     .digitsId = 102, .digitWidths = CABLORA_DIGIT_WIDTHS,
     .numberDX = 87, .numberDY = 9, .turnsDX = 210, .turnsDY = 9,
     .tileStripId = 104, .boardOriginX = 0, .boardOriginY = 0,
     .hotspotId = 0, .hotspotX = 0, .hotspotY = 0},
    // 240 x 240: 23 x 20 tiles, the wide panel out of sight until the hotspot pops it up.
    {.screenWidth = 240, .screenHeight = 240,
     .panelId = 108, .panelX = 0, .panelY = 256, .popupPanelX = -1, .popupPanelY = 136,
     .modeIconId = 106, .modeIconDX = 118, .modeIconDY = 30,
     .digitsId = 102, .digitWidths = CABLORA_DIGIT_WIDTHS,
     .numberDX = 87, .numberDY = 9, .turnsDX = 210, .turnsDY = 9,
     .tileStripId = 103, .boardOriginX = -2, .boardOriginY = 0,
     .hotspotId = 105, .hotspotX = 227, .hotspotY = 136},
    // 320 x 240: 23 x 20 tiles, the tall panel right of the board, no hotspot.
    {.screenWidth = 320, .screenHeight = 240,
     .panelId = 107, .panelX = 231, .panelY = 1, .popupPanelX = 231, .popupPanelY = 1,
     .modeIconId = 106, .modeIconDX = 27, .modeIconDY = 74,
     .digitsId = 102, .digitWidths = CABLORA_DIGIT_WIDTHS,
     .numberDX = 65, .numberDY = 26, .turnsDX = 65, .turnsDY = 118,
     .tileStripId = 103, .boardOriginX = 0, .boardOriginY = 2,
     .hotspotId = 0, .hotspotX = 0, .hotspotY = 0},
};
// clang-format on

#undef CABLORA_DIGIT_WIDTHS

const ScreenLayout* chooseScreenLayout() {
  const int32_t width = GetSystemMetrics(SM_CXSCREEN);
  const int32_t height = GetSystemMetrics(SM_CYSCREEN);
  for (const ScreenLayout& layout : screenLayouts) {
    if (layout.screenWidth == width && layout.screenHeight == height) return &layout;
  }
  return &screenLayouts[0];
}
