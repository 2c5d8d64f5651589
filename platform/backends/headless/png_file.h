// Writing a surface as a PNG file (8-bit RGB), for the headless device's screenshots.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace device {

// Writes the whole surface; missing parent folders are created. False (with `error` set) on failure.
bool writePngFile(const Surface& surface, const std::string& path, std::string& error);

}  // namespace device
