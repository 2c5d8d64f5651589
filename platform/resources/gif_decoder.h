// Decoding the program's GIF artwork into pixel surfaces, refusing absurd sizes before allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/gdi/surface.h"

namespace device {

// The largest GIF the device decodes: no side above 4096 pixels, at most 16 Mi pixels in all.
inline constexpr int kMaxGifSide = 4096;
inline constexpr int64_t kMaxGifPixels = int64_t{1} << 24;

struct GifScreenSize {
  int width = 0;
  int height = 0;
};

// The logical screen size from a GIF's 13-byte header ("GIF87a" or "GIF89a", then width and height
// as little-endian words); nothing when the bytes are not a GIF header or the size is 0 or too large.
std::optional<GifScreenSize> readGifScreenSize(const uint8_t* data, size_t size);

// The first image of a GIF as 0x00RRGGBB pixels; nothing when the header is refused or the image
// does not decode. Transparent pixels come out black.
std::optional<Surface> decodeGif(const uint8_t* data, size_t size);

}  // namespace device
