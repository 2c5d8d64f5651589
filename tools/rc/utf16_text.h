// UTF-8 script texts turned into the UTF-16LE bytes that string and menu resources hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// The UTF-16 code units of a UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::u16string> utf16FromUtf8(const std::string& text);

// Appends the units low byte first, and a terminating 0 unit when asked.
void appendUtf16(std::vector<uint8_t>& bytes, const std::u16string& text, bool terminate);

}  // namespace rc
