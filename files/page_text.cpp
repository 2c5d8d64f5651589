// Decoding a help page's bytes to UTF-16 by its byte-order mark.
#include "files/page_text.h"

#include "files/byte_order.h"
#include "platform.h"

namespace {

void appendUtf16(WideText& text, const uint8_t* bytes, uint32_t size) {
  const uint32_t count = size / 2;  // a last odd byte is dropped
  if (!text.reserve(count)) return;
  for (uint32_t i = 0; i < count; ++i) {
    text.chars[text.length + i] = static_cast<char16_t>(readLittleEndian(bytes + 2 * i, 2));
  }
  text.length += count;
}

// The converter is asked for the length first, so the text grows once, to exactly its size.
void appendConverted(WideText& text, UINT codePage, const uint8_t* bytes, uint32_t size) {
  const char* input = reinterpret_cast<const char*>(bytes);
  const int needed = MultiByteToWideChar(codePage, 0, input, static_cast<int>(size), nullptr, 0);
  if (needed <= 0 || !text.reserve(static_cast<uint32_t>(needed))) return;
  text.length += static_cast<uint32_t>(needed);
  MultiByteToWideChar(codePage, 0, input, static_cast<int>(size), text.chars, static_cast<int>(text.length));
}

}  // namespace

WideText decodePageText(const uint8_t* bytes, uint32_t size) {
  WideText text;
  if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    appendUtf16(text, bytes + 2, size - 2);
  } else if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    appendConverted(text, CP_UTF8, bytes + 3, size - 3);
  } else {
    appendConverted(text, CP_ACP, bytes, size);
  }
  return text;
}
