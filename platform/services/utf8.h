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

// Host file names are bytes, mostly but not always UTF-8; the device must tell every two names apart
// and find each again. A byte that is not part of good UTF-8 (0x80 to 0xFF) becomes the lone
// surrogate U+DC80 to U+DCFF, which maps back to the same byte, so every host name round-trips.
// Other lone surrogates, which no host name gives, become U+FFFD's bytes.
std::u16string utf16FromHostName(std::string_view name);
std::string hostNameFromUtf16(std::u16string_view name);

}  // namespace device
