// A bevelled blue tile with black grout on its right and bottom: repeated, the grout lines of
// neighbouring copies close the grid, so the pattern has no seam.
#include "tools/art/background_art.h"

namespace art {

IndexedImage drawBackground() {
  constexpr int width = 12;
  constexpr int height = 11;
  IndexedImage tile(width, height, Black);
  tile.fillRect(0, 0, width - 1, height - 1, BackBlue);
  tile.bevel(0, 0, width - 1, height - 1, BackBlueLight, BackBlueDark);
  tile.set(2, 2, BackBlueLight);
  return tile;
}

}  // namespace art
