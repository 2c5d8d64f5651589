// The device's one rule for letter case in UTF-16 texts, shared by name comparison and file lookup.
#pragma once

#include <string_view>

namespace device {

// Folds a capital letter to its small letter: A-Z, and the Latin-1 capitals U+00C0..U+00DE except the
// multiplication sign U+00D7. Every other character is returned unchanged.
constexpr char16_t foldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return static_cast<char16_t>(c + 0x20);
  return c;
}

// Compares folded character codes; negative, 0 or positive like _wcsicmp.
int compareIgnoringCase(std::u16string_view a, std::u16string_view b);

inline bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

}  // namespace device
