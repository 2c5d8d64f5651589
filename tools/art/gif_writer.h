// Encodes a palette picture as a GIF89a file with one image and no transparency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/indexed_image.h"

namespace art {

// The file's bytes, or an empty vector with a reason in error when the encoder fails.
std::vector<std::uint8_t> encodeGif(const IndexedImage& image, std::string& error);

}  // namespace art
