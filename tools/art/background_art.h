// The window background: one 12 x 11 tile of a blue and black pattern, repeated by a pattern brush.
#pragma once

#include "tools/art/indexed_image.h"

namespace art {

IndexedImage drawBackground();

}  // namespace art
