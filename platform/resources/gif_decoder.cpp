// Decoding GIF artwork with stb_image, after checking the header's size ourselves.
#include "platform/resources/gif_decoder.h"

#include <climits>
#include <cstring>
#include <memory>

#include <stb_image.h>

namespace device {

std::optional<GifScreenSize> readGifScreenSize(const uint8_t* data, size_t size) {
  constexpr size_t kHeaderSize = 13;  // signature, version, screen size, flags, background, aspect
  if (data == nullptr || size < kHeaderSize) return std::nullopt;
  if (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0) return std::nullopt;
  int width = data[6] | (data[7] << 8);
  int height = data[8] | (data[9] << 8);
  if (width == 0 || height == 0 || width > kMaxGifSide || height > kMaxGifSide) return std::nullopt;
  if (int64_t{width} * height > kMaxGifPixels) return std::nullopt;
  return GifScreenSize{width, height};
}

std::optional<Surface> decodeGif(const uint8_t* data, size_t size) {
  // stb_image checks frame rectangles against the logical screen, so bounding the screen bounds
  // every allocation it makes.
  if (!readGifScreenSize(data, size) || size > static_cast<size_t>(INT_MAX)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
      stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4), stbi_image_free);
  if (!rgba || width <= 0 || height <= 0) return std::nullopt;
  Surface surface(width, height);
  const stbi_uc* source = rgba.get();
  for (Pixel& pixel : surface.pixels) {
    bool opaque = source[3] != 0;
    pixel = opaque ? (Pixel{source[0]} << 16) | (Pixel{source[1]} << 8) | source[2] : 0;
    source += 4;
  }
  return surface;
}

}  // namespace device
