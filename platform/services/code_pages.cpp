// MultiByteToWideChar: the device's conversion of UTF-8 (code page 65001) and of its system code page
// (0, which is Windows-1252) into UTF-16.
#include "device_codepages.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/services/utf8.h"

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. Its five unassigned bytes there (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their C1 code points, so every byte has a character.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

std::u16string fromWindows1252(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text[i] = byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : static_cast<char16_t>(byte);
  }
  return text;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* bytes, int byteCount, LPWSTR out, int outCount) {
  if (!bytes || byteCount == 0 || byteCount < -1 || outCount < 0 || (outCount > 0 && !out)) return 0;
  if (codePage != CP_UTF8 && codePage != CP_ACP) return 0;
  // -1 means the text up to its terminator, which is converted too.
  const size_t size = byteCount == -1 ? std::strlen(bytes) + 1 : static_cast<size_t>(byteCount);
  const std::string_view input(bytes, size);
  const std::u16string text = codePage == CP_UTF8 ? device::utf16FromUtf8(input) : fromWindows1252(input);
  const int needed = static_cast<int>(text.size());
  if (outCount == 0) return needed;
  if (needed > outCount) return 0;
  text.copy(out, text.size());
  return needed;
}
