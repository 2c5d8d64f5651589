// The device's font as text drawing uses it: its metrics, the glyph of a character, and the width of
// a run of text. Characters the font lacks (beyond Latin-1, and the control characters) are drawn as
// a small box; a surrogate pair is one such character.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/font_data.h"

namespace device {

// A font object as the drawing layer keeps it behind an HFONT: one of the baked styles.
struct Font {
  FontStyle style = FontStyle::Regular;
};

struct FontMetrics {
  int ascent = 0;      // pixels above the baseline
  int descent = 0;     // pixels below it
  int lineHeight = 0;  // from one line's top to the next one's
};

FontMetrics fontMetrics(FontStyle style);

// A glyph's metrics and its first bitmap row (see GlyphData for the layout).
struct Glyph {
  const GlyphData* data;
  const uint8_t* bitmap;
};

// The glyph of a character, or the box for one the font lacks.
Glyph glyphFor(char32_t c, FontStyle style);

// The character at text[i], and how many UTF-16 units it takes (1, or 2 for a surrogate pair).
// A lone surrogate is a character of its own that the font lacks.
char32_t characterAt(std::u16string_view text, size_t i, size_t& units);

// The sum of the advances of the run's characters, in pixels.
int measureText(std::u16string_view text, FontStyle style);

}  // namespace device
