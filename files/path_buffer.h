// A file path of fixed capacity, with the two edits every path of the program is built with: replace
// the last element, change the extension.
#pragma once

#include <cstdint>

struct PathBuffer {
  static constexpr int32_t Capacity = 260;            // characters, terminator included
  static constexpr int32_t MaxLength = Capacity - 1;  // characters of text

  int32_t length = 0;             // the terminator stands at this position
  char16_t chars[Capacity] = {};  // null-terminated text
  // Set when an edit would have made the text longer than MaxLength. The text is then empty, so no
  // file can be opened with it, and it stays empty and overflowed through every later edit (appends
  // included) until a new text is assigned or taken: a path that cannot be held is never cut short
  // into the name of some other file.
  bool hasOverflowed = false;

  // Copies a null-terminated text in; a text longer than MaxLength gives the overflowed, empty path.
  PathBuffer& assign(const char16_t* text);
  // After a platform call has written `count` characters into `chars`: takes them as the text.
  PathBuffer& takeLength(uint32_t count);

  // With a name, the last element is replaced by it; with null, the last element and its backslash
  // are removed.
  PathBuffer& replaceFileName(const char16_t* name);
  // With an extension (a leading dot is optional), the file name's extension is replaced by it, or
  // added when there is none; with null, the extension is removed.
  PathBuffer& changeExtension(const char16_t* extension);
  // A plain append to the end of the text (not an extension change: "a.b" + ".pdb" is "a.b.pdb").
  PathBuffer& append(const char16_t* text);

 private:
  // Writes `text` at `position` and ends the text behind it, or overflows when it would not fit.
  PathBuffer& writeAt(int32_t position, const char16_t* text);
  PathBuffer& overflow();
};
