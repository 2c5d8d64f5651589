// Icon files (.ico) split into the resources a program's icon is made of: each image as an ICON
// resource and the directory as a GROUP_ICON resource that names them.
//
// An .ico starts with three words (0, type 1, image count n), then n entries of 16 bytes (width,
// height, colour count, reserved, planes word, bits word, image size dword, image offset dword).
// The group directory repeats the three words and the entries, each with its last dword replaced
// by the ICON resource's id word (14 bytes an entry). All integers are little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiled_resource.h"

namespace rc {

// The ICON resources (ids firstImageId, firstImageId + 1, ...) and then the GROUP_ICON resource
// groupId. Returns false with a reason in `error` when the file is not a sound icon file.
bool splitIconFile(const std::vector<uint8_t>& file, uint16_t groupId, uint16_t firstImageId,
                   std::vector<CompiledResource>& out, std::string& error);

}  // namespace rc
