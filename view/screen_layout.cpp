// The three screen layouts and the choice among them by the screen's size.
#include "view/screen_layout.h"

#include "platform.h"

// The digit strip's glyph widths, the same on every screen.
#define CABLORA_DIGIT_WIDTHS {8, 7, 8, 8, 8, 8, 9, 7, 8, 8}

const ScreenLayout screenLayouts[ScreenLayoutCount] = {
    // 240 x 320: 24 x 24 tiles, the wide panel under the board, no hotspot.
    {240, 320, 108, 0, 216, 10, 206, 106, 118, 30, 102, CABLORA_DIGIT_WIDTHS, 87, 9, 210, 9, 104, 0, 0, 0, 0, 0},
    // 240 x 240: 23 x 20 tiles, the wide panel out of sight until the hotspot pops it up.
    {240, 240, 108, 0, 256, -1, 136, 106, 118, 30, 102, CABLORA_DIGIT_WIDTHS, 87, 9, 210, 9, 103, -2, 0, 105, 227, 136},
    // 320 x 240: 23 x 20 tiles, the tall panel right of the board, no hotspot.
    {320, 240, 107, 231, 1, 231, 1, 106, 27, 74, 102, CABLORA_DIGIT_WIDTHS, 65, 26, 65, 118, 103, 0, 2, 0, 0, 0},
};

#undef CABLORA_DIGIT_WIDTHS

const ScreenLayout* chooseScreenLayout() {
  const int32_t width = GetSystemMetrics(SM_CXSCREEN);
  const int32_t height = GetSystemMetrics(SM_CYSCREEN);
  for (const ScreenLayout& layout : screenLayouts) {
    if (layout.screenWidth == width && layout.screenHeight == height) return &layout;
  }
  return &screenLayouts[0];
}
