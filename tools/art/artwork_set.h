// The complete list of artwork files the tool writes, with their pictures and bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/indexed_image.h"

namespace art {

struct ArtworkFile {
  std::string name;
  // The pictures in the file: one for a GIF, one per size for the icon.
  std::vector<IndexedImage> pictures;
  std::vector<std::uint8_t> bytes;
};

// Draws and encodes every file; a file that fails to encode stops the list with a message in error.
std::vector<ArtworkFile> buildArtwork(std::string& error);

// Writes the files into a folder that must exist; false with a message in error on failure.
bool writeArtwork(const std::vector<ArtworkFile>& files, const std::string& folder, std::string& error);

}  // namespace art
