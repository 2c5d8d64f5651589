// A picture of palette indexes with the few drawing operations that pixel art needs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/art/palette.h"

namespace art {

// Maps the characters of a hand-drawn bitmap to palette indexes; unlisted characters are left alone.
using InkMap = std::initializer_list<std::pair<char, Colour>>;

class IndexedImage {
 public:
  IndexedImage(int width, int height, Colour fill = Black);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  std::uint8_t at(int x, int y) const;
  // Drawing outside the picture is clipped silently, so shapes may run off an edge.
  void set(int x, int y, Colour colour);
  void fillRect(int x, int y, int w, int h, Colour colour);
  // A one-pixel frame: light on the top and left edges, dark on the bottom and right ones.
  void bevel(int x, int y, int w, int h, Colour light, Colour dark);
  void outline(int x, int y, int w, int h, Colour colour);
  // Rows of characters, one string per row, placed with their top-left corner at (x, y).
  void drawBitmap(int x, int y, const std::vector<std::string_view>& rows, InkMap inks);
  // Copies another picture in, pixel for pixel.
  void paste(const IndexedImage& source, int x, int y);
  // A part of the picture as a picture of its own.
  IndexedImage crop(int x, int y, int w, int h) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace art
