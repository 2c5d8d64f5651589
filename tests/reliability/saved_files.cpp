// Fault-test support: the checks of progress and settings files after a fault.
#include "reliability/saved_files.h"

#include <algorithm>

namespace reliability {

// Judges a game folder's progress and settings files by their bytes and by what earlier checks
// found. A check takes the data files in order, then the settings, and stops at the first failure,
// leaving its text in failure_. What was seen carries over from call to call, so one object has to
// follow the same folder through a whole series of runs, and the device it refers to must outlive
// it.
SavedFilesWatch::SavedFilesWatch(const e2e::GameDevice& device, std::vector<std::string> dataFiles, int puzzleCount)
    : device_(device), dataFiles_(std::move(dataFiles)), puzzleCount_(puzzleCount) {}

bool SavedFilesWatch::check() {
  failure_.clear();
  // The first lookup of a name creates an empty Seen, so a file that has not appeared yet passes;
  // once seen, its absence is a failure.
  for (const std::string& name : dataFiles_)
    if (!checkProgress(name, progressSeen_[name])) return false;
  return checkSettings();
}

// A whole progress file: 40 bytes, the tag, a saved index among the puzzles, and a solved set that
// is the first j puzzles, with j never smaller than before and the saved index at most j.
bool SavedFilesWatch::checkProgress(const std::string& name, Seen& seen) {
  const std::string file = name + ".sav";
  if (!device_.exists(file)) {
    if (seen.existed) failure_ = file + " is gone";
    return !seen.existed;
  }
  seen.existed = true;
  const std::vector<uint8_t> bytes = device_.readFile(file);
  // This must come before the decoding below, which indexes up to byte 39.
  if (bytes.size() != 40) {
    failure_ = file + " holds " + std::to_string(bytes.size()) + " bytes";
    return false;
  }
  const uint32_t savedIndex = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (uint32_t{bytes[7]} << 24);
  // Bits run from the high end of each byte: puzzle 0 is 0x80 of byte 8, puzzle 9 is 0x40 of byte
  // 9.
  int solvedCount = 0;
  while (solvedCount < 256 && (bytes[8 + solvedCount / 8] & (0x80 >> (solvedCount % 8)))) ++solvedCount;
  bool onlyThePrefix = true;
  // A first byte of 0xE0 counts 3 solved and passes; 0xA0 counts 1, then the stray bit of puzzle 2
  // fails.
  for (int i = solvedCount; i < 256; ++i) onlyThePrefix &= (bytes[8 + i / 8] & (0x80 >> (i % 8))) == 0;
  const bool tagged = bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0;
  if (!tagged || !onlyThePrefix || solvedCount > puzzleCount_ || solvedCount < seen.solvedCount ||
      savedIndex >= static_cast<uint32_t>(puzzleCount_) || savedIndex > static_cast<uint32_t>(solvedCount)) {
    failure_ = file + " is no state the game wrote (saved index " + std::to_string(savedIndex) + ", " +
               std::to_string(solvedCount) + " solved, " + std::to_string(seen.solvedCount) + " before)";
    return false;
  }
  // Raised only after every test has passed, so a rejected file never moves the floor for later
  // checks.
  seen.solvedCount = solvedCount;
  return true;
}

bool SavedFilesWatch::checkSettings() {
  if (!device_.exists("cablora.cfg")) {
    if (settingsExisted_) failure_ = "the settings file is gone";
    return !settingsExisted_;
  }
  settingsExisted_ = true;
  const std::vector<uint8_t> bytes = device_.readFile("cablora.cfg");
  for (const std::string& name : dataFiles_)
    if (bytes == settingsNaming(name)) return true;
  failure_ = "the settings file (" + std::to_string(bytes.size()) + " bytes) names no data file";
  return false;
}

std::vector<uint8_t> SavedFilesWatch::settingsNaming(const std::string& name) const {
  const std::string path = device_.devicePath(name + ".pdb");
  // The last byte counts characters including the closing null, which fits for paths of up to 254.
  // A 20-character path gives 21 here and 11 + 42 = 53 bytes in all.
  std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(path.size() + 1)};
  for (char c : path) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

std::string leftoverNames(const std::filesystem::path& folder) {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && name.ends_with("~")) names += name + " ";
  }
  return names;
}

}  // namespace reliability
