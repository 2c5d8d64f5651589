// Puzzle pictures: the board with power recomputed, each square copied from its frame of the tile
// strip, written as PNG.
#include "tools/puzzles/png_render.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "board/tile_frame_table.h"

namespace puzzles {
namespace {

// Draws a board into an RGB buffer and encodes it in memory. The strip is decoded and measured
// first, because its width sets the size of a square; the board's bytes then choose which frame is
// copied where. The encoder hands its output to appendBytes, which adds each chunk to the caller's
// vector.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

int tileFrame(uint8_t cell) { return tileFrameOf(Cell{cell}); }

bool renderPuzzlePng(const Puzzle& puzzle, const std::vector<uint8_t>& strip,
                     std::vector<uint8_t>& png, std::string& error) {
  int width = 0, height = 0, channels = 0;
  // The final 3 forces RGB whatever the strip holds, which the offsets below rely on. The decoded
  // pixels must be freed on each path from here.
  uint8_t* pixels = stbi_load_from_memory(strip.data(), static_cast<int>(strip.size()), &width,
                                          &height, &channels, 3);
  if (!pixels) {
    error = std::string("the tile strip cannot be decoded: ") + stbi_failure_reason();
    return false;
  }
  // With 42 frames, a strip 24 pixels wide must be 1008 high.
  if (width <= 0 || height != width * TileFrameCount) {
    stbi_image_free(pixels);
    error = "the tile strip is " + std::to_string(width) + "x" + std::to_string(height) + ", not " +
            std::to_string(TileFrameCount) + " square frames stacked vertically";
    return false;
  }
  const int tile = width;
  Puzzle board = asLoaded(puzzle);
  std::array<bool, kCells> powered = poweredCells(board);
  std::vector<uint8_t> image(static_cast<size_t>(tile * kColumns) * tile * kRows * 3);
  const size_t stride = static_cast<size_t>(tile) * kColumns * 3;
  for (int i = 0; i < kCells; ++i) {
    uint8_t cell = board.cells[i];
    // Server halves keep their byte, since its state bits tell top from bottom.
    if (!isServerHalf(cell)) cell = Cell{cell}.withState(powered[i] ? Cell::Powered : Cell::Unpowered).byte;
    const uint8_t* frame = pixels + static_cast<size_t>(tileFrame(cell)) * tile * tile * 3;
    for (int row = 0; row < tile; ++row) {
      // With 24-pixel tiles, square kColumns + 1 starts at image row 24, 72 bytes in.
      uint8_t* dst = image.data() + (static_cast<size_t>(i / kColumns) * tile + row) * stride +
                     static_cast<size_t>(i % kColumns) * tile * 3;
      const uint8_t* src = frame + static_cast<size_t>(row) * tile * 3;
      std::copy(src, src + tile * 3, dst);
    }
  }
  stbi_image_free(pixels);
  // Cleared first because appendBytes only adds.
  png.clear();
  if (!stbi_write_png_to_func(appendBytes, &png, tile * kColumns, tile * kRows, 3, image.data(),
                              static_cast<int>(stride))) {
    error = "the PNG could not be encoded";
    return false;
  }
  return true;
}

}  // namespace puzzles
