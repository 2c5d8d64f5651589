// The program's icon pictures: 32 x 32 and 16 x 16, each in at most 16 colours.
#pragma once

#include <vector>

#include "tools/art/indexed_image.h"

namespace art {

IndexedImage drawLargeIcon();
IndexedImage drawSmallIcon();
// The 16 colours both icon pictures are limited to; Black stands in for the see-through pixels.
std::vector<Colour> iconColours();

}  // namespace art
