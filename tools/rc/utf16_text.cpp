// UTF-8 script texts turned into UTF-16LE bytes.
#include "utf16_text.h"

#include "compiled_resource.h"

namespace rc {

// Decodes UTF-8 text one sequence at a time into UTF-16 units and drops the whole result at the
// first malformed sequence, while appendUtf16 turns such units into bytes.
std::optional<std::u16string> utf16FromUtf8(const std::string& text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    // The last byte of the sequence must still lie inside the text, so a cut-off sequence at the
    // end is refused.
    if (extra < 0 || i + extra >= text.size()) return std::nullopt;
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for 0, and lone surrogates.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    if (code >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += 1 + extra;
  }
  return out;
}

void appendUtf16(std::vector<uint8_t>& bytes, const std::u16string& text, bool terminate) {
  for (char16_t unit : text) appendWord(bytes, unit);
  if (terminate) appendWord(bytes, 0);
}

}  // namespace rc
