// The font baker: FreeType renders every glyph hinted in 1 bit a pixel; the bitmaps and metrics are
// written as a C++ table so that the device draws the same pixels everywhere without FreeType.
#include "font_baker.h"

#include <cstdio>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace fontbake {
namespace {

struct Glyph {
  int advance = 0, left = 0, top = 0, width = 0, height = 0;
  size_t offset = 0;
};

struct Face {
  int ascent = 0, descent = 0, lineHeight = 0;
  std::vector<Glyph> glyphs;
  std::vector<unsigned char> bitmaps;
};

const char* const kStyleNames[4] = {"Regular", "Bold", "Italic", "BoldItalic"};

std::vector<unsigned> codePoints() {
  std::vector<unsigned> points;
  for (unsigned c = 32; c <= 126; ++c) points.push_back(c);
  for (unsigned c = 160; c <= 255; ++c) points.push_back(c);
  return points;
}

bool fitsSigned8(int v) { return v >= -128 && v <= 127; }

bool renderGlyph(FT_Face face, unsigned codePoint, Face& out, std::string& error) {
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
    error = "FreeType cannot render U+" + std::to_string(codePoint);
    return false;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph{static_cast<int>((slot->advance.x + 32) >> 6), slot->bitmap_left, slot->bitmap_top,
              static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), out.bitmaps.size()};
  if (glyph.width == 0 || glyph.height == 0) glyph.width = glyph.height = 0;
  if (!fitsSigned8(glyph.advance) || !fitsSigned8(glyph.left) || !fitsSigned8(glyph.top) || glyph.width > 255 ||
      glyph.height > 255 || (glyph.height > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)) {
    error = "glyph U+" + std::to_string(codePoint) + " does not fit the table";
    return false;
  }
  const int rowBytes = (glyph.width + 7) / 8;
  std::vector<unsigned char> rows;
  bool isBlank = true;
  for (int y = 0; y < glyph.height; ++y) {
    for (int b = 0; b < rowBytes; ++b) {
      rows.push_back(bitmap.buffer[y * bitmap.pitch + b]);
      isBlank = isBlank && rows.back() == 0;
    }
  }
  // Blank glyphs (the spaces) keep no bitmap at all.
  if (isBlank) glyph.width = glyph.height = glyph.left = glyph.top = 0;
  else out.bitmaps.insert(out.bitmaps.end(), rows.begin(), rows.end());
  out.glyphs.push_back(glyph);
  return true;
}

std::optional<Face> bakeFace(FT_Library library, const std::string& file, std::string& error) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    error = file + ": cannot be read as a font";
    return std::nullopt;
  }
  Face out;
  bool ok = FT_Set_Pixel_Sizes(face, 0, kPixelSize) == 0;
  if (ok) {
    out.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    out.descent = static_cast<int>(-(face->size->metrics.descender >> 6));
    out.lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    for (unsigned c : codePoints())
      if (!(ok = renderGlyph(face, c, out, error))) break;
  } else {
    error = file + ": cannot be set to " + std::to_string(kPixelSize) + " pixels";
  }
  FT_Done_Face(face);
  if (ok && out.bitmaps.size() > 0xFFFF) error = file + ": too many bitmap bytes", ok = false;
  return ok ? std::optional<Face>(std::move(out)) : std::nullopt;
}

std::string hexBytes(const std::vector<unsigned char>& bytes) {
  std::string out;
  char hex[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
    out += (i % 16 == 0 ? "\n    " : " ") + std::string(hex);
  }
  return out;
}

std::string faceSource(const Face& face, int style) {
  const std::string name = kStyleNames[style];
  std::string out = "const GlyphData k" + name + "Glyphs[kGlyphCount] = {\n";
  std::vector<unsigned> points = codePoints();
  for (size_t i = 0; i < face.glyphs.size(); ++i) {
    const Glyph& g = face.glyphs[i];
    char line[96];
    std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d, %zu},  // U+%04X\n", g.advance, g.left, g.top, g.width,
                  g.height, g.offset, points[i]);
    out += line;
  }
  out += "};\n\nconst uint8_t k" + name + "Bitmaps[] = {" + hexBytes(face.bitmaps) + "\n    0x00,\n};\n\n";
  return out;
}

}  // namespace

FontFiles defaultFontFiles() {
  const std::string folder = "/usr/share/fonts/truetype/dejavu/";
  return {folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf", folder + "DejaVuSans-Oblique.ttf",
          folder + "DejaVuSans-BoldOblique.ttf"};
}

std::optional<std::string> bakeFontSource(const FontFiles& files, std::string& error) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    error = "FreeType cannot be started";
    return std::nullopt;
  }
  std::vector<Face> faces;
  for (const std::string& file : files) {
    std::optional<Face> face = bakeFace(library, file, error);
    if (!face) break;
    faces.push_back(std::move(*face));
  }
  FT_Done_FreeType(library);
  if (faces.size() != files.size()) return std::nullopt;

  std::string out =
      "// The device's font, baked by cablora-fontbake (tools/font) from DejaVu Sans at 11 pixels, hinted, 1 bit a\n"
      "// pixel; do not edit. The font's licence is in DEJAVU-LICENSE beside this file.\n"
      "#include \"platform/text/font_data.h\"\n\nnamespace device {\nnamespace {\n\n";
  for (size_t style = 0; style < faces.size(); ++style) out += faceSource(faces[style], static_cast<int>(style));
  out += "}  // namespace\n\nconst FontFaceData kFontFaces[kFontStyleCount] = {\n";
  for (size_t style = 0; style < faces.size(); ++style) {
    const Face& f = faces[style];
    out += "    {" + std::to_string(f.ascent) + ", " + std::to_string(f.descent) + ", " + std::to_string(f.lineHeight) +
           ", k" + kStyleNames[style] + "Glyphs, k" + kStyleNames[style] + "Bitmaps},\n";
  }
  out += "};\n\n}  // namespace device\n";
  return out;
}

}  // namespace fontbake
