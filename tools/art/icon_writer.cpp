// The icon container written byte by byte, little-endian: directory, then per image a bitmap info
// header, a 16-entry colour table, the 4-bit colour rows and the 1-bit mask rows, both bottom-up.
#include "tools/art/icon_writer.h"

#include <algorithm>
#include <optional>

namespace art {
namespace {

// Builds the icon file in memory in two passes over the images. encodeIcon first writes the
// directory, whose entries need each image's size and offset before any image data exists, then
// appends the images in the same order. imageBytes works those sizes out in advance, so it must
// agree exactly with what putInfoHeader, putColourTable and putRows append. nibbles turns palette
// indexes into colour table slots and rejects a picture that does not fit.
constexpr int directorySize = 6;
constexpr int entrySize = 16;
constexpr int infoHeaderSize = 40;
constexpr int colourTableSize = 16 * 4;

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// Rows are padded to a multiple of 4 bytes. A width of 32 gives 16 colour bytes and 4 mask bytes;
// a width of 16 gives 8 and 4.
int colourRowBytes(int width) { return ((width * 4 + 31) / 32) * 4; }
int maskRowBytes(int width) { return ((width + 31) / 32) * 4; }

// A 32 x 32 picture takes 40 + 64 + (16 + 4) * 32 = 744 bytes.
int imageBytes(const IndexedImage& picture) {
  int rows = colourRowBytes(picture.width()) + maskRowBytes(picture.width());
  return infoHeaderSize + colourTableSize + rows * picture.height();
}

std::optional<std::vector<std::uint8_t>> nibbles(const IconImage& image) {
  const IndexedImage& picture = *image.picture;
  std::vector<std::uint8_t> slots;
  for (std::uint8_t pixel : picture.pixels()) {
    if (pixel == image.clear) {
      // See-through pixels are looked up as Black, so the table must contain Black if the picture
      // has any.
      pixel = Black;
    }
    auto found = std::find(image.colours.begin(), image.colours.end(), pixel);
    if (found == image.colours.end()) {
      return std::nullopt;
    }
    // The slot is the position in the image's own table, not the palette index. A colour listed
    // twice gets its first position.
    slots.push_back(static_cast<std::uint8_t>(found - image.colours.begin()));
  }
  return slots;
}

void putInfoHeader(std::vector<std::uint8_t>& out, const IndexedImage& picture) {
  int rows = colourRowBytes(picture.width()) + maskRowBytes(picture.width());
  put32(out, infoHeaderSize);
  put32(out, static_cast<std::uint32_t>(picture.width()));
  // The height counts the colour rows and the mask rows together.
  put32(out, static_cast<std::uint32_t>(picture.height() * 2));
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(rows * picture.height()));
  put32(out, 0);
  put32(out, 0);
  put32(out, 16);
  put32(out, 0);
}

void putColourTable(std::vector<std::uint8_t>& out, const std::vector<Colour>& colours) {
  for (std::size_t i = 0; i < 16; ++i) {
    Rgb rgb = paletteColour(i < colours.size() ? colours[i] : Black);
    // Table entries are stored blue, green, red and a zero byte; a short table is filled up with
    // Black to 16 entries.
    out.insert(out.end(), {rgb.b, rgb.g, rgb.r, 0});
  }
}

void putRows(std::vector<std::uint8_t>& out, const IconImage& image, const std::vector<std::uint8_t>& slots) {
  const IndexedImage& picture = *image.picture;
  int width = picture.width();
  for (int y = picture.height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRowBytes(width)), 0);
    for (int x = 0; x < width; ++x) {
      std::uint8_t slot = slots[static_cast<std::size_t>(y * width + x)];
      // Two pixels share a byte, the left one in the high half: slots 3 and 10 become 0x3A.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? slot << 4 : slot);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = picture.height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRowBytes(width)), 0);
    for (int x = 0; x < width; ++x) {
      if (picture.at(x, y) == image.clear) {
        // The leftmost pixel is the highest bit, so x = 10 sets 0x20 in byte 1.
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images) {
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<std::uint32_t>(images.size()));
  // Image data starts right after the directory: with two images at 6 + 2 * 16 = 38.
  std::uint32_t offset = directorySize + entrySize * static_cast<std::uint32_t>(images.size());
  for (const IconImage& image : images) {
    const IndexedImage& picture = *image.picture;
    // The size fields are one byte wide, and the format reads 0 as 256, which the remainder
    // yields.
    out.push_back(static_cast<std::uint8_t>(picture.width() % 256));
    out.push_back(static_cast<std::uint8_t>(picture.height() % 256));
    out.push_back(16);
    out.push_back(0);
    put16(out, 1);
    put16(out, 4);
    put32(out, static_cast<std::uint32_t>(imageBytes(picture)));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(imageBytes(picture));
  }
  for (const IconImage& image : images) {
    auto slots = nibbles(image);
    // More than 16 colours would give slots that do not fit in 4 bits. Returning an empty vector
    // drops the directory already written.
    if (!slots || image.colours.size() > 16) {
      return {};
    }
    putInfoHeader(out, *image.picture);
    putColourTable(out, image.colours);
    putRows(out, image, *slots);
  }
  return out;
}

}  // namespace art
