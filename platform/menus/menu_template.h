// Menu resources: the binary menu template turned into a tree of device menus (LoadMenuW).
#pragma once

#include <cstddef>
#include <cstdint>

#include "device_menu.h"

namespace device {

// The template: a header of two words (version 0 and header size 0), then the items. Each item is a
// flags word (0x10 popup, 0x80 last at its level, plus the item's own state bits), a command word
// for every item that is not a popup, and its text as UTF-16LE with a terminating 0; a popup's
// items follow its text. Words are little-endian. Returns null for a template that is cut short,
// nests too deep or has no items where a level must begin.
HMENU menuFromTemplate(const uint8_t* bytes, size_t size);

}  // namespace device
