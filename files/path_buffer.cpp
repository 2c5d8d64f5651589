// The path buffer's edits. They decide exactly which files the program opens, so the scans below keep
// their precise edge cases: which character is looked at first and which position is never looked at.
#include "files/path_buffer.h"

namespace {

int32_t textLength(const char16_t* text) {
  int32_t length = 0;
  // Counting stops one past the capacity: any longer text is too long anyway.
  while (text[length] != u'\0' && length <= PathBuffer::Capacity) ++length;
  return length;
}

}  // namespace

PathBuffer& PathBuffer::overflow() {
  length = 0;
  chars[0] = u'\0';
  hasOverflowed = true;
  return *this;
}

PathBuffer& PathBuffer::writeAt(int32_t position, const char16_t* text) {
  int32_t added = textLength(text);
  if (position < 0 || position + added > MaxLength) return overflow();
  for (int32_t i = 0; i < added; ++i) chars[position + i] = text[i];
  length = position + added;
  chars[length] = u'\0';
  return *this;
}

PathBuffer& PathBuffer::assign(const char16_t* text) {
  hasOverflowed = false;
  return writeAt(0, text);
}

PathBuffer& PathBuffer::takeLength(uint32_t count) {
  hasOverflowed = false;
  if (count > static_cast<uint32_t>(MaxLength)) return overflow();
  length = static_cast<int32_t>(count);
  chars[length] = u'\0';
  return *this;
}

PathBuffer& PathBuffer::replaceFileName(const char16_t* name) {
  if (hasOverflowed) return *this;
  // Back to the last backslash; position 0 is never looked at, so a leading backslash stops nothing.
  while (length > 0 && chars[length] != u'\\') --length;
  if (name == nullptr) {
    chars[length] = u'\0';
    return *this;
  }
  if (length > 0 || chars[0] == u'\\') {
    chars[length] = u'\\';
    return writeAt(length + 1, name);
  }
  // No backslash at all (the empty text included): the name becomes the whole text.
  return writeAt(0, name);
}

PathBuffer& PathBuffer::changeExtension(const char16_t* extension) {
  if (hasOverflowed) return *this;
  // A dot is an extension only when no backslash stands behind it; a dot at position 0 counts too.
  int32_t i = length;
  while (i > 0 && chars[i] != u'.' && chars[i] != u'\\') --i;
  if (chars[i] == u'.') length = i;
  if (extension == nullptr) {
    chars[length] = u'\0';
    return *this;
  }
  if (extension[0] == u'.') ++extension;
  chars[length] = u'.';
  return writeAt(length + 1, extension);
}

PathBuffer& PathBuffer::append(const char16_t* text) {
  if (hasOverflowed) return *this;
  return writeAt(length, text);
}
