// The device's font: metrics, glyph lookup with the box for missing characters, and measuring.
#include "platform/text/font.h"

namespace device {
namespace {

// The box: a 5 x 7 outline standing on the baseline, one pixel from the pen, advancing 7 pixels.
constexpr GlyphData kBoxGlyph{7, 1, 7, 5, 7, 0};
constexpr uint8_t kBoxBitmap[7] = {0xF8, 0x88, 0x88, 0x88, 0x88, 0x88, 0xF8};

const FontFaceData& face(FontStyle style) { return kFontFaces[static_cast<int>(style) & 3]; }

}  // namespace

FontMetrics fontMetrics(FontStyle style) {
  const FontFaceData& f = face(style);
  return {f.ascent, f.descent, f.lineHeight};
}

Glyph glyphFor(char32_t c, FontStyle style) {
  int index = glyphIndex(c);
  if (index < 0) return {&kBoxGlyph, kBoxBitmap};
  const GlyphData& glyph = face(style).glyphs[index];
  return {&glyph, face(style).bitmaps + glyph.offset};
}

char32_t characterAt(std::u16string_view text, size_t i, size_t& units) {
  char16_t unit = text[i];
  units = 1;
  if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
    units = 2;
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
  }
  return unit;
}

int measureText(std::u16string_view text, FontStyle style) {
  int width = 0;
  for (size_t i = 0, units = 0; i < text.size(); i += units) width += glyphFor(characterAt(text, i, units), style).data->advance;
  return width;
}

}  // namespace device
