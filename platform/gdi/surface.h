// A 32-bit pixel surface: the screen, a bitmap's pixels, a brush's pattern.
#pragma once

#include <cstdint>
#include <vector>

#include "device_types.h"

namespace device {

// A pixel is 0x00RRGGBB.
using Pixel = uint32_t;

constexpr Pixel pixelFromColor(COLORREF color) {
  return (static_cast<Pixel>(GetRValue(color)) << 16) | (static_cast<Pixel>(GetGValue(color)) << 8) | GetBValue(color);
}
constexpr COLORREF colorFromPixel(Pixel pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row by row, top row first

  Surface() = default;
  Surface(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The first pixel of row y, for copying whole runs of a row.
  Pixel* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const Pixel* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

}  // namespace device
