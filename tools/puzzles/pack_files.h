// Reading and writing pack files on disk: a data file (.pdb, any letter case) or the text form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzles/pack.h"

namespace puzzles {

// Every file the tools read is small: a data file holds at most 255 puzzles, and recipes and
// pictures are a few kilobytes.
constexpr size_t kMaxInputBytes = 16 * 1024 * 1024;

// Reads a regular file of at most kMaxInputBytes; anything else is refused with a message.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
// Writes a whole file, every write checked: a file is replaced through a temporary file beside it (a
// failure leaves the old one whole); a device, pipe or terminal is written as it stands.
bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool hasPdbExtension(const std::string& path);

// A .pdb is read as a data file; anything else as text, whose `generate` lines are expanded.
bool loadPackFile(const std::string& path, Pack& pack, std::string& error);
// Writes a data file for a .pdb name, the text form otherwise.
bool savePackFile(const std::string& path, const Pack& pack, std::string& error);

}  // namespace puzzles
