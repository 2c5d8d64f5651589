// Fuzz target: the HTML view's reader and layout. The first two bytes give the width of the text
// area; the rest is the page as UTF-16.
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/htmlview/html_document.h"
#include "platform/htmlview/html_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const int width = input.word() % 1024;
  std::u16string page;
  while (input.size() >= 2) page += static_cast<char16_t>(input.word());
  const device::HtmlDocument document = device::parseHtml(page);
  const device::HtmlLayout layout = device::layoutHtml(document, width);
  device::linkAt(layout, width / 2, layout.height / 2);
  return 0;
}
