// The glyphs of the artwork font and the routine that sets a line of them.
#include "tools/art/pixel_font.h"

#include <array>

namespace art {
namespace {

using Glyph = std::array<std::string_view, glyphHeight>;

// The entries run from A to Z without a gap, because drawText finds a letter by its distance from
// 'A'. Rows go from top to bottom and '#' marks ink. A row must hold five characters, since
// drawGlyph reads that many without a bounds check.
constexpr std::array<Glyph, 26> capitals = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
}};

constexpr int letterWidth = 5;

// The step to the next letter is the drawn width plus one blank column: 5 + 1 = 6 for Regular, and
// 6 + 1 = 7 for Bold, whose thickening can reach a sixth column.
int advance(FontWeight weight) {
  return weight == FontWeight::Bold ? letterWidth + 2 : letterWidth + 1;
}

// Only ink pixels are set, so the picture behind shows through the blanks and a blank does not
// wipe the bold pixel of the column before it.
void drawGlyph(IndexedImage& image, int x, int y, const Glyph& glyph, Colour ink, FontWeight weight) {
  for (int row = 0; row < glyphHeight; ++row) {
    for (int col = 0; col < letterWidth; ++col) {
      if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#') {
        continue;
      }
      image.set(x + col, y + row, ink);
      // Bold letters thicken every vertical stroke to the right by one pixel.
      if (weight == FontWeight::Bold) {
        image.set(x + col + 1, y + row, ink);
      }
    }
  }
}

}  // namespace

// Every character counts one advance, and the gap after the last comes off: "MODE" in Bold is 4 *
// 7 - 1 = 27. Without the early return, empty text would give -1.
int textWidth(std::string_view text, FontWeight weight) {
  if (text.empty()) {
    return 0;
  }
  return static_cast<int>(text.size()) * advance(weight) - 1;
}

void drawText(IndexedImage& image, int x, int y, std::string_view text, Colour ink, FontWeight weight) {
  for (char letter : text) {
    // The test keeps the table index within 0 to 25.
    if (letter >= 'A' && letter <= 'Z') {
      drawGlyph(image, x, y, capitals[static_cast<std::size_t>(letter - 'A')], ink, weight);
    }
    // This stands outside the test so that a skipped character takes up its place too, which keeps
    // the line as wide as textWidth says.
    x += advance(weight);
  }
}

}  // namespace art
