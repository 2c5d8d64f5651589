// The device's system colours, in the shell's scheme: white windows, grey buttons, dark blue captions.
#include <array>

#include "device_window.h"

COLORREF GetSysColor(int index) {
  static constexpr std::array<COLORREF, 25> kColors = {
      RGB(192, 192, 192),  // 0 scroll bar
      RGB(58, 110, 165),   // 1 background
      RGB(10, 36, 106),    // 2 active caption
      RGB(128, 128, 128),  // 3 inactive caption
      RGB(255, 255, 255),  // 4 menu
      RGB(255, 255, 255),  // 5 window
      RGB(0, 0, 0),        // 6 window frame
      RGB(0, 0, 0),        // 7 menu text
      RGB(0, 0, 0),        // 8 window text
      RGB(255, 255, 255),  // 9 caption text
      RGB(192, 192, 192),  // 10 active border
      RGB(192, 192, 192),  // 11 inactive border
      RGB(128, 128, 128),  // 12 application workspace
      RGB(10, 36, 106),    // 13 highlight
      RGB(255, 255, 255),  // 14 highlight text
      RGB(192, 192, 192),  // 15 button face
      RGB(128, 128, 128),  // 16 button shadow
      RGB(128, 128, 128),  // 17 grey text
      RGB(0, 0, 0),        // 18 button text
      RGB(192, 192, 192),  // 19 inactive caption text
      RGB(255, 255, 255),  // 20 button highlight
      RGB(0, 0, 0),        // 21 3D dark shadow
      RGB(223, 223, 223),  // 22 3D light
      RGB(0, 0, 0),        // 23 tooltip text
      RGB(255, 255, 225),  // 24 tooltip background
  };
  if (index < 0 || index >= static_cast<int>(kColors.size())) return 0;
  return kColors[static_cast<size_t>(index)];
}
