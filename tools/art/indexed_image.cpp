// Drawing operations on a picture of palette indexes.
#include "tools/art/indexed_image.h"

namespace art {

// Stores a picture as one row-by-row vector of palette indexes, with pixel (x, y) at y * width +
// x. The drawing operations all end in set, which does the clipping, so none of them checks edges
// itself. Width and height must not be negative, and the vector's size never changes after
// construction.
IndexedImage::IndexedImage(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

// Reading outside the picture gives Black, so crop fills any part beyond the edge with Black.
std::uint8_t IndexedImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return Black;
  }
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void IndexedImage::set(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

void IndexedImage::fillRect(int x, int y, int w, int h, Colour colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      set(col, row, colour);
    }
  }
}

// The dark edges are drawn last and so own the top-right and bottom-left corners; the light colour
// keeps the top-left one.
void IndexedImage::bevel(int x, int y, int w, int h, Colour light, Colour dark) {
  fillRect(x, y, w, 1, light);
  fillRect(x, y, 1, h, light);
  fillRect(x, y + h - 1, w, 1, dark);
  fillRect(x + w - 1, y, 1, h, dark);
}

void IndexedImage::outline(int x, int y, int w, int h, Colour colour) {
  bevel(x, y, w, h, colour, colour);
}

void IndexedImage::drawBitmap(int x, int y, const std::vector<std::string_view>& rows, InkMap inks) {
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < static_cast<int>(line.size()); ++col) {
      // The search does not stop at a match, so for a symbol listed twice the later colour wins.
      for (const auto& [symbol, colour] : inks) {
        if (line[static_cast<std::size_t>(col)] == symbol) {
          set(x + col, y + row, colour);
        }
      }
    }
    ++row;
  }
}

// Clear pixels are copied like the others and replace what was there.
void IndexedImage::paste(const IndexedImage& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row) {
    for (int col = 0; col < source.width(); ++col) {
      set(x + col, y + row, static_cast<Colour>(source.at(col, row)));
    }
  }
}

IndexedImage IndexedImage::crop(int x, int y, int w, int h) const {
  IndexedImage part(w, h);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      part.set(col, row, static_cast<Colour>(at(x + col, y + row)));
    }
  }
  return part;
}

}  // namespace art
