// The shell's loader of "GIF" resources: finds the program's GIF by id and decodes it.
#pragma once

#include <optional>

#include "device_types.h"
#include "platform/gdi/surface.h"

namespace device {

// The pixels of GIF resource `id` of the module; nothing when there is no such resource or it is
// refused by the decoder. SHLoadImageResource turns the result into a bitmap.
std::optional<Surface> loadGifResource(HINSTANCE instance, UINT id);

}  // namespace device
