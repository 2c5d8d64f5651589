// A growable UTF-16 text in a block of the task allocator, grown to exactly the size it needs.
#pragma once

#include <cstdint>

#include "platform.h"

struct WideText {
  char16_t* chars = nullptr;  // null while nothing is allocated
  uint32_t length = 0;        // once an operation has finished, chars[length] is 0
  uint32_t capacity = 0;      // characters allocated

  // Makes room for n more characters behind the text and a terminator, and puts the terminator at
  // length + n; the caller writes the characters and then adds n to length. With n = 0 the buffer
  // shrinks to exactly the text (and is released when the text is empty), and the answer is false.
  bool reserve(uint32_t n);
  // Replaces every occurrence of the pattern, left to right, comparing UTF-16 units exactly. The
  // replacement must not contain the pattern. When the text cannot grow for a longer replacement,
  // the replacing stops there and the text stays whole.
  void replaceAll(const char16_t* pattern, const char16_t* replacement);
  // Gives the characters back to the task allocator; the text is empty again.
  void release();
};
