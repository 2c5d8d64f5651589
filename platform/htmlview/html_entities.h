// Character references of HTML text: the named entities the device knows and numeric ones.
#pragma once

#include <cstddef>
#include <string_view>

namespace device {

// Reads the reference that starts with the '&' at text[at]. On success returns its character and sets
// `length` to the units it takes, up to and with the ';'. Returns 0 when there is no complete
// reference there (unknown name, no ';', no digits), so the '&' stands for itself. A numeric
// reference to 0, a surrogate or a value beyond U+10FFFF reads as U+FFFD.
char32_t readCharacterReference(std::u16string_view text, size_t at, size_t& length);

}  // namespace device
