// The information panels: the wide one under the board and the tall one beside it.
#pragma once

#include "tools/art/indexed_image.h"

namespace art {

// 241 x 52: PUZZLE and TURNS side by side, MODE centred below; values sit inside the boxes.
IndexedImage drawWidePanel();
// 101 x 142: PUZZLE, MODE and TURNS stacked; each value sits in a display below its box.
IndexedImage drawTallPanel();

}  // namespace art
