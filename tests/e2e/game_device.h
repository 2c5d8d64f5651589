// End-to-end test support: the real game run on the headless device in a fresh folder, with data
// files made for the test, a script, the event log and the screenshots.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/game_screen.h"
#include "support/temp_folder.h"

namespace e2e {

using support::clientBottom;
using support::clientTop;
using support::isSolvedIn;
using support::savedIndexOf;
using support::tapOn;

// One puzzle as a data file stores it: mode, turn limit and the 90 cells row by row.
struct TestPuzzle {
  uint8_t mode = 0;
  uint8_t turnLimit = 0;
  std::array<uint8_t, 90> cells{};

  // Cell (x, y), row by row.
  TestPuzzle& set(int x, int y, uint8_t cell) {
    cells[static_cast<size_t>(y * 10 + x)] = cell;
    return *this;
  }
};

// A puzzle solved by one turn of the computer at (x, y): a server whose lower half at (x - 1, y)
// faces right, and a computer facing up, which one anticlockwise turn makes face left.
TestPuzzle oneTurnPuzzle(int x, int y);

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& color);

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // RGB, row by row

  Rgb at(int x, int y) const;
  // How many pixels of the rectangle [left, right) x [top, bottom) have the colour.
  int count(int left, int top, int right, int bottom, Rgb color) const;
  // Whether the rectangle [left, right) x [top, bottom) holds the same pixels in both shots.
  bool sameArea(const Screenshot& other, int left, int top, int right, int bottom) const;
};

// A PNG or GIF file decoded to RGB pixels; empty (0 x 0) when it cannot be read.
Screenshot decodeImage(const std::filesystem::path& path);

class GameDevice {
 public:
  GameDevice();
  ~GameDevice();
  GameDevice(const GameDevice&) = delete;
  GameDevice& operator=(const GameDevice&) = delete;

  const std::filesystem::path& folder() const { return folder_.path(); }
  // The device path of a file in the folder (backslashes).
  std::string devicePath(const std::string& name) const;

  void writeDataFile(const std::string& name, const std::vector<TestPuzzle>& puzzles) const;
  // Copies a shipped puzzle pack from data/ into the folder.
  void copyShippedPack(const std::string& name) const;
  // A progress file: the puzzle to resume and the solved puzzles.
  void writeProgress(const std::string& name, uint32_t savedIndex, const std::vector<uint32_t>& solved) const;
  std::vector<uint8_t> readFile(const std::string& name) const;
  bool exists(const std::string& name) const;

  // Runs the game with the script on a screen of the given size; returns the process's exit code.
  int run(const std::vector<std::string>& script, const std::string& screen = "240x320");
  // What the device printed on its error stream during the last run.
  std::string errors() const;

  // The last run's whole log.
  std::string log() const;
  // The events of the last run's log, one JSON line each, of one kind ("message box shown" ...).
  std::vector<std::string> events(const std::string& kind) const;
  Screenshot shot(const std::string& name) const;

 private:
  support::TempFolder folder_;
};

// The texts of the game's messages, as the log writes them (JSON escapes).
inline const std::string noDataFileText = "No data file!\\nPlease reinstall the game!";
inline const std::string finalPuzzleText = "Well...congratulations, you've done it!";
inline const std::string moveOnText = "Well done!\\nDo you want to move on to the next puzzle?";
inline const std::string outOfTurnsText = "Oops, you didn't make it...out of turns!";

// Whether a JSON log line holds `"key":"value"` (value as the log escapes it) or `"key":number`.
bool hasField(const std::string& line, const std::string& key, const std::string& value);
bool hasNumber(const std::string& line, const std::string& key, long value);
// How many of the lines hold a text that begins with `prefix`.
int countWithText(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace e2e
