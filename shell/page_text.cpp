// Loading a page resource and decoding it to UTF-16 by its byte-order mark.
#include "shell/program_module.h"
#include "shell/wide_text.h"

namespace {

// A view into the module's resource memory: nothing here frees it, size counts bytes rather than
// characters, and the length is the only end marker.
struct PageBytes {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

// Returns false for a missing resource or one that can't be loaded; page is meaningful only after
// true.
bool findPage(HMODULE module, int pageId, PageBytes& page) {
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(static_cast<WORD>(pageId)), RT_HTML);
  if (!resource) return false;
  page.size = SizeofResource(module, resource);
  page.data = static_cast<const uint8_t*>(LockResource(LoadResource(module, resource)));
  return page.data != nullptr;
}

void appendUtf16(WideText& text, const uint8_t* bytes, uint32_t size) {
  const uint32_t count = size / 2;  // a last odd byte is dropped
  if (!text.reserve(count)) return;
  for (uint32_t i = 0; i < count; ++i) {
    // Low byte first, built from single bytes so the data needs no alignment: 0x41 0x00 gives
    // 0x0041.
    text.chars[text.length + i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  text.length += count;
}

// The converter is asked for the length first, so the text grows once, to exactly its size.
void appendConverted(WideText& text, UINT codePage, const uint8_t* bytes, uint32_t size) {
  const char* input = reinterpret_cast<const char*>(bytes);
  const int needed = MultiByteToWideChar(codePage, 0, input, static_cast<int>(size), nullptr, 0);
  // The converter answers 0 on failure and also for empty input, so a page holding only its mark
  // leaves the text as it was.
  if (needed <= 0 || !text.reserve(static_cast<uint32_t>(needed))) return;
  text.length += static_cast<uint32_t>(needed);
  MultiByteToWideChar(codePage, 0, input, static_cast<int>(size), text.chars, static_cast<int>(text.length));
}

}  // namespace

WideText loadPageText(int pageId) {
  WideText text;
  PageBytes page;
  if (!findPage(resourceModule, pageId, page)) {
    // The program's own module is a fallback, searched only when it differs from resourceModule;
    // if neither has the page, the caller gets an empty text.
    if (instanceHandle == resourceModule || !findPage(instanceHandle, pageId, page)) return text;
  }
  // Each size test comes before the bytes it guards, and the mark itself is skipped so it never
  // shows up as a character.
  if (page.size >= 2 && page.data[0] == 0xFF && page.data[1] == 0xFE) {
    appendUtf16(text, page.data + 2, page.size - 2);
  } else if (page.size >= 3 && page.data[0] == 0xEF && page.data[1] == 0xBB && page.data[2] == 0xBF) {
    appendConverted(text, CP_UTF8, page.data + 3, page.size - 3);
  } else {
    appendConverted(text, CP_ACP, page.data, page.size);
  }
  return text;
}
