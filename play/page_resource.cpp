// Loading a page resource (type 23) and decoding it to UTF-16.
#include "play/page_resource.h"

#include "files/page_text.h"
#include "play/program_module.h"

namespace {

// A borrowed view of the resource's bytes inside the loaded module: nothing here frees it, and it
// is good only while that module stays loaded.
struct PageBytes {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

bool findPage(HMODULE module, int pageId, PageBytes& page) {
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(static_cast<WORD>(pageId)), RT_HTML);
  if (!resource) return false;
  page.size = SizeofResource(module, resource);
  page.data = static_cast<const uint8_t*>(LockResource(LoadResource(module, resource)));
  // Null when loading or locking failed, which the caller treats like a missing page.
  return page.data != nullptr;
}

}  // namespace

WideText loadPageText(int pageId) {
  PageBytes page;
  if (!findPage(resourceModule, pageId, page)) {
    // The program's own module is the fallback; when both handles are equal, a second search would
    // only repeat the first.
    if (instanceHandle == resourceModule || !findPage(instanceHandle, pageId, page)) return WideText{};
  }
  return decodePageText(page.data, page.size);
}
