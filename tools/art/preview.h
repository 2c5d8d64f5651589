// Preview pictures for judging the artwork by eye: a contact sheet and mock screens as PNG files.
#pragma once

#include <string>
#include <vector>

#include "tools/art/artwork_set.h"

namespace art {

// Writes contact.png (every picture at 4x), tiles24.png and tiles23.png (the frames at 6x),
// icons.png (8x) and screen0.png .. screen3.png (a puzzle on each screen layout, the 240 x 240 one
// with and without the pop-up; 3x) into the folder. False with a message in error on failure.
bool writePreviews(const std::vector<ArtworkFile>& files, const std::string& folder, std::string& error);

}  // namespace art
