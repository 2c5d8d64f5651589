// Drawing a run of text with the device's font onto a surface, clipped.
#include "platform/text/text_drawing.h"

#include <algorithm>

namespace device {
namespace {

// Writes pixels with no bounds check of its own, so clip must already lie within the surface, as
// drawText ensures through onSurface.
void drawGlyph(Surface& target, int penX, int baseline, const Glyph& glyph, Pixel color, const RECT& clip) {
  const GlyphData& g = *glyph.data;
  const int rowBytes = (g.width + 7) / 8;
  const int left = penX + g.left;
  const int top = baseline - g.top;
  // Where the glyph misses the clip, the start is not below the end and the loops do not run.
  const int fromY = std::max<int>(top, clip.top);
  const int toY = std::min<int>(top + g.height, clip.bottom);
  const int fromX = std::max<int>(left, clip.left);
  const int toX = std::min<int>(left + g.width, clip.right);
  for (int y = fromY; y < toY; ++y) {
    // Rows and columns count from the glyph's unclipped corner, so a partly hidden glyph keeps its
    // shape. Column 10 is bit 0x20 of the row's second byte.
    const uint8_t* row = glyph.bitmap + (y - top) * rowBytes;
    for (int x = fromX; x < toX; ++x) {
      int column = x - left;
      if (row[column / 8] & (0x80 >> (column % 8))) target.at(x, y) = color;
    }
  }
}

// The clip rectangle limited to the surface.
RECT onSurface(const Surface& target, const RECT& clip) {
  // A clip wholly off the surface gives an empty or inverted rectangle, which drawText tests for
  // before drawing.
  return {std::max<LONG>(clip.left, 0), std::max<LONG>(clip.top, 0), std::min<LONG>(clip.right, target.width),
          std::min<LONG>(clip.bottom, target.height)};
}

}  // namespace

int drawText(Surface& target, int x, int y, std::u16string_view text, FontStyle style, Pixel color, const RECT& clip) {
  const RECT bounds = onSurface(target, clip);
  const int baseline = y + fontMetrics(style).ascent;
  const bool isVisible = bounds.left < bounds.right && bounds.top < bounds.bottom;
  for (size_t i = 0, units = 0; i < text.size(); i += units) {
    Glyph glyph = glyphFor(characterAt(text, i, units), style);
    if (isVisible) drawGlyph(target, x, baseline, glyph, color, bounds);
    // The pen moves even when nothing is visible, so the returned x does not depend on the clip.
    x += glyph.data->advance;
  }
  return x;
}

int drawText(Surface& target, int x, int y, std::u16string_view text, FontStyle style, Pixel color, const Region& clip) {
  // A region's rectangles never overlap, so each pixel is drawn at most once.
  for (const RECT& rect : clip.rects()) drawText(target, x, y, text, style, color, rect);
  // Measured separately, because a region without rectangles draws nothing yet the pen must still
  // advance.
  return x + measureText(text, style);
}

}  // namespace device
