// The font baker: renders the device's font with FreeType (hinted, 1 bit a pixel) and writes the
// glyph table source platform/text/font_data.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace fontbake {

inline constexpr int kPixelSize = 11;

// The font files, by style: regular, bold, italic (oblique), bold italic.
using FontFiles = std::array<std::string, 4>;
FontFiles defaultFontFiles();

// The whole source text of font_data.cpp; nothing (with the reason in `error`) when a font cannot be
// read or a glyph does not fit the table's fields.
std::optional<std::string> bakeFontSource(const FontFiles& files, std::string& error);

}  // namespace fontbake
