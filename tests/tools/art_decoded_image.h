// Test helper: the committed artwork files decoded to RGB pixels with stb_image.
#pragma once

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace art_test {

// Loads a picture from the source tree's resources/art folder into a plain pixel array and sorts
// single colours into loose classes such as grey or dark. decodeArt finds the file through artPath
// and returns a DecodedImage, whose at() gives the numbers that the colour predicates take apart.
// A failed load shows only in the size, so a caller has to check that before it reads a pixel.
inline std::string artPath(const std::string& name) {
  return std::string(CABLORA_SOURCE_DIR) + "/resources/art/" + name;
}

// Pixels as 0xRRGGBB; an image that fails to decode has size 0 x 0.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // Rows lie one after another without padding. Neither coordinate is checked: an x past the width
  // reads from the next row.
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline DecodedImage decodeArt(const std::string& name) {
  DecodedImage image;
  int channels = 0;
  // The last argument asks for three bytes per pixel whatever the file holds, the stride the loop
  // below relies on.
  unsigned char* data = stbi_load(artPath(name).c_str(), &image.width, &image.height, &channels, 3);
  if (data == nullptr) {
    image.width = image.height = 0;
    return image;
  }
  std::size_t count = static_cast<std::size_t>(image.width * image.height);
  for (std::size_t i = 0; i < count; ++i) {
    image.pixels.push_back(static_cast<std::uint32_t>(data[i * 3] << 16 | data[i * 3 + 1] << 8 | data[i * 3 + 2]));
  }
  stbi_image_free(data);
  return image;
}

inline int red(std::uint32_t rgb) { return static_cast<int>(rgb >> 16 & 0xFF); }
inline int green(std::uint32_t rgb) { return static_cast<int>(rgb >> 8 & 0xFF); }
inline int blue(std::uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

inline bool isGrey(std::uint32_t rgb) {
  int low = std::min({red(rgb), green(rgb), blue(rgb)});
  int high = std::max({red(rgb), green(rgb), blue(rgb)});
  // The spread between the strongest and weakest channel decides: 0xC0C0C8 has a spread of 8 and
  // counts as grey.
  return high - low <= 24;
}

inline bool isCyan(std::uint32_t rgb) { return red(rgb) < 160 && green(rgb) > 200 && blue(rgb) > 200; }
inline bool isYellow(std::uint32_t rgb) { return red(rgb) > 200 && green(rgb) > 180 && blue(rgb) < 100; }
inline bool isBlue(std::uint32_t rgb) { return blue(rgb) > red(rgb) + 40 && blue(rgb) > green(rgb); }
inline bool isDark(std::uint32_t rgb) { return red(rgb) < 80 && green(rgb) < 80 && blue(rgb) < 90; }

}  // namespace art_test
