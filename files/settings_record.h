// The settings file beside the program (its name with ".cfg"): the path of the data file in use at the
// end of the last run, in an 11-byte little-endian header and the path's UTF-16 units.
#pragma once

#include <cstdint>

#include "files/path_buffer.h"

// Layout: a 4-byte tag (256, not compared on reading), three reserved 16-bit fields (0), one byte n,
// then n UTF-16 units: the path and its terminator.
struct SettingsRecord {
  static constexpr uint32_t FormatTag = 256;
  static constexpr uint32_t HeaderSize = 11;
  static constexpr uint32_t MaxStoredUnits = 255;  // what the one-byte count can describe

  PathBuffer storedPath;       // the remembered data path; empty when none was read
  bool hasStoredPath = false;  // whether the file held a whole, terminated path

  // Reads the settings file; false when it cannot be opened. A path is taken only when all n units
  // arrived and the last is a 0; it ends at its first 0. A count of 0, a file cut short anywhere or a
  // path without its terminator leaves hasStoredPath false.
  bool load(const PathBuffer& settingsPath);
  // Writes the header and the path with its terminator, replacing the file, in pieces that stop at
  // the first failed write. A path too long for the count is written as no path at all (n = 0), so a
  // later run never reads a path without its end. Failures are silent.
  void save(const PathBuffer& settingsPath) const;
};
