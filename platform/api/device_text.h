// Text helpers of the device's API: lengths and case-insensitive comparison of UTF-16 texts.
#pragma once

#include "device_types.h"

// Compares two null-terminated texts without regard to case: each character is folded to lower case
// (A-Z to a-z, and the Latin-1 capitals U+00C0..U+00DE except U+00D7 to U+00E0..U+00FE), then the
// texts are compared by character code. Returns a negative number, 0 or a positive number as a sorts
// before, equal to or after b. A null text counts as empty.
int _wcsicmp(LPCWSTR a, LPCWSTR b);

// The number of characters before the terminator; 0 for null.
int lstrlenW(LPCWSTR text);
