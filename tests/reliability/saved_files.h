// Fault-test support: checks that the progress and settings files in a game folder are each exactly
// as one of the game's writes left them, and that no run loses what an earlier one saved.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/game_device.h"

namespace reliability {

// Watches the progress files of data files whose puzzles are solved one after another from the first
// (so the solved set is always the first j puzzles), and the settings file naming one of them.
class SavedFilesWatch {
 public:
  // `dataFiles` are the data files' names without ".pdb".
  SavedFilesWatch(const e2e::GameDevice& device, std::vector<std::string> dataFiles, int puzzleCount);

  // Whether every file is whole and consistent with what was seen before; failure() says why not.
  bool check();
  const std::string& failure() const { return failure_; }

  // The settings file's bytes when it names the data file `name` (without ".pdb").
  std::vector<uint8_t> settingsNaming(const std::string& name) const;

 private:
  struct Seen {
    bool existed = false;
    int solvedCount = 0;
  };
  bool checkProgress(const std::string& name, Seen& seen);
  bool checkSettings();

  const e2e::GameDevice& device_;
  std::vector<std::string> dataFiles_;
  int puzzleCount_;
  std::map<std::string, Seen> progressSeen_;
  bool settingsExisted_ = false;
  std::string failure_;
};

// The names in the folder that hold temporary rewrites, separated by blanks ("" when there are none).
std::string leftoverNames(const std::filesystem::path& folder);

}  // namespace reliability
