// Encodes pictures of at most 16 colours as one icon file (the ICO container with 4-bit images).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/art/indexed_image.h"

namespace art {

// One image of the icon: the picture, the 16 palette indexes its 4-bit colour table holds, and the
// index that stands for "see-through" (drawn black with its mask bit set).
struct IconImage {
  const IndexedImage* picture;
  std::vector<Colour> colours;
  Colour clear;
};

// The icon file's bytes; images whose pixels use a colour outside their table give an empty result.
std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images);

}  // namespace art
