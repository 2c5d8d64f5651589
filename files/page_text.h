// A help page's bytes decoded to UTF-16 by their byte-order mark: UTF-16LE with its mark, UTF-8 with
// its mark, or else the system's single-byte code page.
#pragma once

#include <cstdint>

#include "files/wide_text.h"

// The decoded text; empty when nothing can be decoded. A last odd byte of UTF-16 is dropped.
WideText decodePageText(const uint8_t* bytes, uint32_t size);
