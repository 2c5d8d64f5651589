// Fuzz target: page text decoding. Bytes are converted from UTF-8 and from the system code page as
// pages are, asked for the length first and then converted into exactly that room; UTF-8 and UTF-16
// conversions must round-trip what they produce.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform.h"
#include "platform/services/utf8.h"

namespace {

void convert(UINT codePage, const char* bytes, int count) {
  const int needed = MultiByteToWideChar(codePage, 0, bytes, count, nullptr, 0);
  if (needed < 0) std::abort();
  if (needed == 0) return;
  std::vector<WCHAR> text(static_cast<size_t>(needed));
  if (MultiByteToWideChar(codePage, 0, bytes, count, text.data(), needed) != needed) std::abort();
  if (needed > 1 && MultiByteToWideChar(codePage, 0, bytes, count, text.data(), needed - 1) > needed - 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const int count = static_cast<int>(size);
  convert(65001, bytes, count);
  convert(0, bytes, count);
  const std::string_view text(bytes, size);
  const std::u16string wide = device::utf16FromUtf8(text);
  if (device::isValidUtf8(text) && device::utf8FromUtf16(wide) != text) std::abort();
  if (device::utf16FromUtf8(device::utf8FromUtf16(wide)) != wide) std::abort();
  return 0;
}
