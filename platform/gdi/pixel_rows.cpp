// Copying runs and rows of pixels, the inner loop of every BitBlt and pattern fill: short rows by a
// fixed sequence of moves chosen by their width, long ones by the library's copy.
#include "platform/gdi/pixel_rows.h"

#include <array>
#include <cstring>
#include <utility>

namespace device {
namespace {

// A run of `chunk` to 2 * `chunk` pixels, copied as two fixed-size runs that overlap in its middle: no
// loop, and no call into the library's general copy.
template <int chunk>
void copyShortRun(Pixel* to, const Pixel* from, int count) {
  std::memcpy(to, from, sizeof(Pixel) * chunk);
  std::memcpy(to + (count - chunk), from + (count - chunk), sizeof(Pixel) * chunk);
}

template <int chunk>
void copyShortRows(Pixel* to, int toStride, const Pixel* from, int fromStride, int width, int rows) {
  for (int row = 0; row < rows; ++row, to += toStride, from += fromStride) copyShortRun<chunk>(to, from, width);
}

// Eight pixels, moved as one 32-byte block where the processor has such moves (else as two halves).
typedef Pixel Block __attribute__((vector_size(32), aligned(alignof(Pixel))));
constexpr int kBlockPixels = sizeof(Block) / sizeof(Pixel);

// Rows of exactly `width` pixels, each copied in whole blocks, the last one overlapping the one before
// when the width is not a multiple of a block: a fixed sequence of moves per row, no call.
template <int width>
[[gnu::always_inline]] inline void copyRowsOf(Pixel* to, int toStride, const Pixel* from, int fromStride, int rows) {
  for (int row = 0; row < rows; ++row, to += toStride, from += fromStride) {
    if constexpr (width < kBlockPixels) {
      std::memcpy(to, from, sizeof(Pixel) * width);
    } else {
      Block block;
      for (int x = 0; x + kBlockPixels <= width; x += kBlockPixels) {
        std::memcpy(&block, from + x, sizeof(Block));
        std::memcpy(to + x, &block, sizeof(Block));
      }
      if constexpr (width % kBlockPixels != 0) {
        std::memcpy(&block, from + (width - kBlockPixels), sizeof(Block));
        std::memcpy(to + (width - kBlockPixels), &block, sizeof(Block));
      }
    }
  }
}

template <int width>
void copyFixedRows(Pixel* to, int toStride, const Pixel* from, int fromStride, int rows) {
  copyRowsOf<width>(to, toStride, from, fromStride, rows);
}

using FixedRowCopy = void (*)(Pixel*, int, const Pixel*, int, int);
constexpr int kLongestFixedRow = 32;

template <int... widths>
constexpr std::array<FixedRowCopy, sizeof...(widths)> fixedRowCopies(std::integer_sequence<int, widths...>) {
  return {&copyFixedRows<widths>...};
}

// kFixedRowCopies holds the copy for each row width from 0 to kLongestFixedRow pixels.
#if defined(__x86_64__) && defined(__GNUC__)
// The same copies in the 32-byte moves of processors that have them, picked when the processor says so.
template <int width>
[[gnu::target("avx2")]] void copyFixedRowsWide(Pixel* to, int toStride, const Pixel* from, int fromStride, int rows) {
  copyRowsOf<width>(to, toStride, from, fromStride, rows);
}

template <int... widths>
constexpr std::array<FixedRowCopy, sizeof...(widths)> wideFixedRowCopies(std::integer_sequence<int, widths...>) {
  return {&copyFixedRowsWide<widths>...};
}

std::array<FixedRowCopy, kLongestFixedRow + 1> chooseFixedRowCopies() {
  constexpr auto widths = std::make_integer_sequence<int, kLongestFixedRow + 1>{};
  // This runs while the program's statics are made, maybe before the library has asked the processor.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? wideFixedRowCopies(widths) : fixedRowCopies(widths);
}

const std::array<FixedRowCopy, kLongestFixedRow + 1> kFixedRowCopies = chooseFixedRowCopies();
#else
constexpr auto kFixedRowCopies = fixedRowCopies(std::make_integer_sequence<int, kLongestFixedRow + 1>{});
#endif

}  // namespace

void copyRows(Pixel* to, int toStride, const Pixel* from, int fromStride, int width, int rows) {
  if (width <= kLongestFixedRow) {
    return kFixedRowCopies[static_cast<size_t>(width)](to, toStride, from, fromStride, rows);
  }
  if (width <= 64) return copyShortRows<32>(to, toStride, from, fromStride, width, rows);
  for (int row = 0; row < rows; ++row, to += toStride, from += fromStride)
    std::memcpy(to, from, sizeof(Pixel) * static_cast<size_t>(width));
}

void copyRun(Pixel* to, const Pixel* from, int count) {
  if (count >= 16 && count <= 32) return copyShortRun<16>(to, from, count);
  if (count >= 8 && count < 16) return copyShortRun<8>(to, from, count);
  std::memcpy(to, from, sizeof(Pixel) * static_cast<size_t>(count));
}

}  // namespace device
