// Fuzz target: the path edits. Each step assigns a text, replaces the file name or changes the
// extension; the buffer must always hold a terminated text no longer than its capacity allows.
#include <cstdlib>
#include <string>

#include "files/path_buffer.h"
#include "fuzz/fuzz_input.h"

namespace {

// A null-terminated UTF-16 text of up to `length` units taken from the input.
std::u16string takeText(fuzz::FuzzInput& input, size_t length) {
  std::u16string text;
  while (text.size() < length && input.size() >= 2) {
    char16_t c = static_cast<char16_t>(input.word());
    if (c == 0) break;
    text += c;
  }
  return text;
}

void checkInvariants(const PathBuffer& path) {
  if (path.length < 0 || path.length > PathBuffer::MaxLength || path.chars[path.length] != 0) std::abort();
  for (int32_t i = 0; i < path.length; ++i)
    if (path.chars[i] == 0) std::abort();
  if (path.hasOverflowed && path.length != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  PathBuffer path;
  while (input.size() > 0) {
    const uint8_t step = input.byte();
    const std::u16string text = takeText(input, step >> 2);
    switch (step & 3) {
      case 0: path.assign(text.c_str()); break;
      case 1: path.replaceFileName(text.empty() ? nullptr : text.c_str()); break;
      case 2: path.changeExtension(text.empty() ? nullptr : text.c_str()); break;
      default: path.replaceFileName(text.c_str()); break;
    }
    checkInvariants(path);
  }
  return 0;
}
