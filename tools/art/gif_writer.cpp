// GIF encoding through giflib, writing into memory so the caller decides where the bytes go.
#include "tools/art/gif_writer.h"

#include <gif_lib.h>

#include <array>

namespace art {
namespace {

// Encodes one picture through giflib into a byte vector. encodeGif opens the encoder with that
// vector as its user data, and giflib calls appendBytes whenever it has output. The vector must
// therefore outlive the encoder, and it is a complete file only once EGifCloseFile has succeeded.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

// Every file carries the whole palette in the same order, so equal pictures give equal bytes.
ColorMapObject* makeColourMap() {
  std::array<GifColorType, paletteSize> entries{};
  for (int i = 0; i < paletteSize; ++i) {
    Rgb colour = paletteColour(static_cast<std::uint8_t>(i));
    entries[static_cast<std::size_t>(i)] = GifColorType{colour.r, colour.g, colour.b};
  }
  // giflib takes only a power of two as the number of colours, so paletteSize must remain one.
  return GifMakeMapObject(paletteSize, entries.data());
}

bool writeImage(GifFileType* gif, const IndexedImage& image, ColorMapObject* map) {
  // The palette goes in as the global colour map; the null map in the image descriptor makes the
  // image use it.
  if (EGifPutScreenDesc(gif, image.width(), image.height(), 8, Black, map) == GIF_ERROR ||
      EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_ERROR) {
    return false;
  }
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      row[static_cast<std::size_t>(x)] = image.at(x, y);
    }
    if (EGifPutLine(gif, row.data(), image.width()) == GIF_ERROR) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const IndexedImage& image, std::string& error) {
  std::vector<std::uint8_t> bytes;
  int status = 0;
  GifFileType* gif = EGifOpen(&bytes, appendBytes, &status);
  if (gif == nullptr) {
    error = GifErrorString(status);
    return {};
  }
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = makeColourMap();
  bool written = writeImage(gif, image, map);
  if (!written) {
    // The reason has to be read before the close below, which releases gif.
    error = GifErrorString(gif->Error);
  }
  // Closing runs even after a failed write, to free the encoder, but then the earlier message is
  // kept.
  if (EGifCloseFile(gif, &status) == GIF_ERROR && written) {
    error = GifErrorString(status);
    written = false;
  }
  GifFreeMapObject(map);
  return written ? bytes : std::vector<std::uint8_t>{};
}

}  // namespace art
