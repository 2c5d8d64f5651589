// The character references of HTML text: named entities and decimal and hexadecimal numeric ones.
#include "platform/htmlview/html_entities.h"

#include <array>
#include <utility>

namespace device {
namespace {

// The markup entities and the Latin-1 names that texts are likely to use; the font draws them all.
constexpr std::array<std::pair<std::u16string_view, char32_t>, 31> kNamedEntities{{
    {u"quot", 0x22},  {u"amp", 0x26},    {u"lt", 0x3C},     {u"gt", 0x3E},     {u"apos", 0x27},
    {u"nbsp", 0xA0},  {u"copy", 0xA9},   {u"reg", 0xAE},    {u"deg", 0xB0},    {u"laquo", 0xAB},
    {u"raquo", 0xBB}, {u"middot", 0xB7}, {u"auml", 0xE4},   {u"ouml", 0xF6},   {u"uuml", 0xFC},
    {u"Auml", 0xC4},  {u"Ouml", 0xD6},   {u"Uuml", 0xDC},   {u"szlig", 0xDF},  {u"eacute", 0xE9},
    {u"egrave", 0xE8}, {u"agrave", 0xE0}, {u"ccedil", 0xE7}, {u"ntilde", 0xF1}, {u"iexcl", 0xA1},
    {u"iquest", 0xBF}, {u"pound", 0xA3}, {u"euro", 0x20AC}, {u"hellip", 0x2026}, {u"ndash", 0x2013},
    {u"mdash", 0x2014},
}};

// Longer references are not entities; the search for the ';' stops there.
constexpr size_t kLongestReference = 12;

int digitValue(char16_t c, int base) {
  int value = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'a' && c <= u'f' ? c - u'a' + 10 : c >= u'A' && c <= u'F' ? c - u'A' + 10 : 99;
  return value < base ? value : -1;
}

char32_t readNumeric(std::u16string_view body) {
  int base = 10;
  if (!body.empty() && (body[0] == u'x' || body[0] == u'X')) {
    base = 16;
    body.remove_prefix(1);
  }
  if (body.empty()) return 0;
  char32_t value = 0;
  for (char16_t c : body) {
    int digit = digitValue(c, base);
    if (digit < 0) return 0;
    // Saturate instead of overflowing: anything this large is out of range anyway.
    value = value > 0x10FFFF ? value : value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
  }
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  return value;
}

}  // namespace

char32_t readCharacterReference(std::u16string_view text, size_t at, size_t& length) {
  if (at >= text.size() || text[at] != u'&') return 0;
  // Only the longest reference's width is searched, so a run of '&' without ';' stays linear.
  const size_t semicolon = text.substr(at + 1, kLongestReference).find(u';');
  if (semicolon == std::u16string_view::npos) return 0;
  const size_t end = at + 1 + semicolon;
  const std::u16string_view body = text.substr(at + 1, end - at - 1);
  char32_t c = 0;
  if (!body.empty() && body[0] == u'#') {
    c = readNumeric(body.substr(1));
  } else {
    for (const auto& [name, value] : kNamedEntities)
      if (name == body) c = value;
  }
  if (c != 0) length = end - at + 1;
  return c;
}

}  // namespace device
