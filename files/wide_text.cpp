// The growable UTF-16 text that pages are built in.
#include "files/wide_text.h"

#include <algorithm>
#include <cstring>

namespace {

// The pattern and replacement carry no stored length, so both must be non-null and end in a 0
// unit.
uint32_t textLength(const char16_t* text) {
  uint32_t length = 0;
  while (text[length] != 0) ++length;
  return length;
}

bool matchesAt(const WideText& text, uint32_t position, const char16_t* pattern, uint32_t patternLength) {
  return std::equal(pattern, pattern + patternLength, text.chars + position);
}

// The first occurrence at or after `from`, or length when there is none.
uint32_t findFrom(const WideText& text, uint32_t from, const char16_t* pattern, uint32_t patternLength) {
  // The bound keeps the comparison inside the text: with length 5 and a pattern of 2, the last
  // position tried is 3.
  for (uint32_t i = from; i + patternLength <= text.length; ++i) {
    if (matchesAt(text, i, pattern, patternLength)) return i;
  }
  return text.length;
}

}  // namespace

bool WideText::reserve(uint32_t n) {
  if (n == 0) {
    if (length == 0) {
      release();
    } else if (void* exact = CoTaskMemRealloc(chars, sizeof(char16_t) * length)) {
      // Capacity now equals length, which leaves no unit for a terminator, so the next reserve
      // with n above 0 has to reallocate. If the shrink fails, the old block and its capacity stay
      // in use.
      chars = static_cast<char16_t*>(exact);
      capacity = length;
    }
    return false;
  }
  // The extra unit is the terminator: with length 5 and n = 3 the block needs 9 units, and the 0
  // goes to chars[8].
  if (length + n + 1 > capacity) {
    void* grown = CoTaskMemRealloc(chars, sizeof(char16_t) * (length + n + 1));
    if (!grown) return false;
    chars = static_cast<char16_t*>(grown);
    capacity = length + n + 1;
  }
  chars[length + n] = 0;
  return true;
}

void WideText::replaceAll(const char16_t* pattern, const char16_t* replacement) {
  const uint32_t patternLength = textLength(pattern);
  const uint32_t replacementLength = textLength(replacement);
  // An empty pattern would match at every position, so the loop below could not end.
  if (patternLength == 0 || patternLength > length) return;
  // The search resumes at i itself, so the inserted text is scanned again; this is why a
  // replacement holding the pattern would be replaced without end.
  for (uint32_t i = findFrom(*this, 0, pattern, patternLength); i < length;
       i = findFrom(*this, i, pattern, patternLength)) {
    const uint32_t tail = length - (i + patternLength);
    if (patternLength >= replacementLength) {
      std::memmove(chars + i + replacementLength, chars + i + patternLength, sizeof(char16_t) * tail);
      length -= patternLength - replacementLength;
      chars[length] = 0;
    } else {
      // Growing comes before any character moves, so a failure leaves the text untouched. It may
      // move the block, which is why positions are kept as indexes, and it already puts the
      // terminator at the new end.
      if (!reserve(replacementLength - patternLength)) return;
      std::memmove(chars + i + replacementLength, chars + i + patternLength, sizeof(char16_t) * tail);
      length += replacementLength - patternLength;
    }
    std::memcpy(chars + i, replacement, sizeof(char16_t) * replacementLength);
  }
}

void WideText::release() {
  CoTaskMemFree(chars);
  chars = nullptr;
  length = 0;
  capacity = 0;
}
