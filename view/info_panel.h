// The information panel's number fields.
#pragma once

#include <array>
#include <cstdint>

// The three lowest decimal digits of a value, most significant first, with leading zeros.
std::array<char, 3> formatThreeDigits(uint32_t value);
