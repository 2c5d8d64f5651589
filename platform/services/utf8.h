// Conversion between UTF-16 (the device's texts) and UTF-8 (host file names, logs, code page 65001).
#pragma once

#include <string>
#include <string_view>

namespace device {

// Malformed input (an unpaired surrogate; a bad, overlong or truncated UTF-8 sequence) becomes
// U+FFFD, so a conversion always succeeds; isValidUtf8 tells whether it was exact.
std::string utf8FromUtf16(std::u16string_view text);
std::u16string utf16FromUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

}  // namespace device
