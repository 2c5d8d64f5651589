// The device's baked font: DejaVu Sans at 11 pixels, 1 bit a pixel, in four styles, for the code
// points 32-126 and 160-255. The glyph table (font_data.cpp) is written by tools/font (cablora-fontbake).
#pragma once

#include <cstdint>

namespace device {

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
inline constexpr int kFontStyleCount = 4;

// One glyph. Its bitmap is `height` rows of ceil(width / 8) bytes, the leftmost pixel in the highest
// bit; the bitmap's top-left pixel lies `left` pixels right of the pen and `top` pixels above the
// baseline. The pen then moves `advance` pixels right.
struct GlyphData {
  int8_t advance;
  int8_t left;
  int8_t top;
  uint8_t width;
  uint8_t height;
  uint16_t offset;  // of the first row in the style's bitmap bytes
};

struct FontFaceData {
  int ascent;      // pixels above the baseline
  int descent;     // pixels below it
  int lineHeight;  // distance between the baselines of two lines
  const GlyphData* glyphs;  // kGlyphCount entries, in the order of glyphIndex
  const uint8_t* bitmaps;
};

inline constexpr int kGlyphCount = 95 + 96;

// The glyph table's index of a character, or -1 when the font has no glyph for it.
constexpr int glyphIndex(char32_t c) {
  if (c >= 32 && c <= 126) return static_cast<int>(c - 32);
  if (c >= 160 && c <= 255) return static_cast<int>(c - 160 + 95);
  return -1;
}

// Indexed by FontStyle.
extern const FontFaceData kFontFaces[kFontStyleCount];

}  // namespace device
