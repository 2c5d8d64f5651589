// The icon: a lit computer wired to a server by a glowing cable, the game in one picture.
#include "tools/art/icon_art.h"

namespace art {

// Paints the two icon pictures from rectangles, frames and single pixels on a see-through canvas.
// Later shapes cover earlier ones, so the order of the calls decides what is in front. Clear is
// not in this list, and each other colour the drawings use must be, or the pictures no longer fit
// the table.
std::vector<Colour> iconColours() {
  return {Black,     White,     CaseLight,  CaseMid,    CaseDark,  ScreenOn,   ScreenOnBright, GlowOuter,
          GlowMid,   GlowCore,  ServerBody, ServerLight, LedGreen, LedRed,     ServerDark,     LedAmber};
}

IndexedImage drawLargeIcon() {
  IndexedImage icon(32, 32, Clear);
  // The cable first, so the machines sit on top of its ends.
  icon.fillRect(8, 24, 18, 4, GlowOuter);
  // The glow narrows towards the core: four rows of GlowOuter, two of GlowMid, one of GlowCore.
  icon.fillRect(8, 25, 18, 2, GlowMid);
  icon.fillRect(9, 25, 16, 1, GlowCore);
  // The monitor.
  icon.fillRect(0, 5, 20, 15, CaseMid);
  icon.outline(0, 5, 20, 15, Black);
  // One pixel inside the black outline on each side, so the frame stays whole.
  icon.bevel(1, 6, 18, 13, CaseLight, CaseDark);
  icon.fillRect(3, 8, 14, 8, ScreenOn);
  icon.fillRect(4, 9, 9, 1, ScreenOnBright);
  icon.fillRect(4, 11, 6, 1, ScreenOnBright);
  icon.fillRect(4, 13, 11, 1, ScreenOnBright);
  icon.set(15, 17, LedGreen);
  icon.fillRect(8, 20, 4, 2, CaseDark);
  icon.fillRect(4, 22, 12, 3, CaseMid);
  icon.outline(4, 22, 12, 3, Black);
  // The server tower.
  icon.fillRect(21, 2, 10, 28, ServerBody);
  icon.outline(21, 2, 10, 28, Black);
  icon.fillRect(22, 3, 1, 26, ServerLight);
  icon.fillRect(29, 3, 1, 26, ServerDark);
  icon.fillRect(24, 5, 4, 2, ServerDark);
  icon.fillRect(24, 8, 4, 2, ServerDark);
  icon.set(24, 12, LedGreen);
  icon.set(26, 12, LedAmber);
  icon.set(27, 12, LedRed);
  // Draws four slots, at rows 15, 17, 19 and 21, with a row of the body between them.
  for (int y = 15; y < 23; y += 2) {
    icon.fillRect(24, y, 4, 1, ServerDark);
  }
  return icon;
}

// A drawing of its own with fewer details, not the large one scaled down. The cable again comes
// first: the base covers its left part and the tower its last column.
IndexedImage drawSmallIcon() {
  IndexedImage icon(16, 16, Clear);
  icon.fillRect(6, 12, 6, 3, GlowOuter);
  icon.fillRect(6, 13, 6, 1, GlowCore);
  icon.fillRect(0, 2, 11, 9, CaseMid);
  icon.outline(0, 2, 11, 9, Black);
  icon.fillRect(1, 3, 9, 1, CaseLight);
  icon.fillRect(2, 4, 7, 5, ScreenOn);
  icon.fillRect(3, 5, 4, 1, ScreenOnBright);
  icon.fillRect(3, 7, 3, 1, ScreenOnBright);
  icon.fillRect(4, 11, 3, 1, CaseDark);
  icon.fillRect(2, 12, 7, 1, CaseLight);
  icon.fillRect(2, 13, 7, 1, Black);
  icon.fillRect(11, 1, 5, 15, ServerBody);
  icon.outline(11, 1, 5, 15, Black);
  icon.fillRect(12, 3, 3, 1, ServerDark);
  icon.fillRect(12, 5, 3, 1, ServerDark);
  icon.set(12, 8, LedGreen);
  icon.set(14, 8, LedRed);
  icon.fillRect(12, 10, 3, 1, ServerDark);
  icon.fillRect(12, 12, 3, 1, ServerDark);
  return icon;
}

}  // namespace art
