// Case-insensitive comparison of UTF-16 texts, and the API's text helpers built on it.
#include "platform/services/case_folding.h"

#include "device_text.h"

namespace device {

int compareIgnoringCase(std::u16string_view a, std::u16string_view b) {
  size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    // Widened to int before subtracting, so the sign holds: "B" against "a" gives 0x62 - 0x61 = 1.
    int difference = static_cast<int>(foldCase(a[i])) - static_cast<int>(foldCase(b[i]));
    if (difference != 0) return difference;
  }
  if (a.size() == b.size()) return 0;
  // One text is the start of the other, and the shorter sorts first: "ab" before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace device

int _wcsicmp(LPCWSTR a, LPCWSTR b) {
  // Null compares as an empty text, because a view must not be built from null.
  return device::compareIgnoringCase(a ? std::u16string_view(a) : std::u16string_view(),
                                     b ? std::u16string_view(b) : std::u16string_view());
}

int lstrlenW(LPCWSTR text) { return text ? static_cast<int>(std::char_traits<char16_t>::length(text)) : 0; }
