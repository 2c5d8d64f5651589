// What the desktop window remembers between runs: its size and full screen for each device screen
// size, in a small file of the desktop backend's own under the player's configuration folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace device {

struct RememberedWindow {
  int width = 0;  // the window's size when not full screen
  int height = 0;
  bool isFullScreen = false;
};

// Device screen size (width, height) to the window it was last played in.
using RememberedWindows = std::map<std::pair<int, int>, RememberedWindow>;

// The file: `${XDG_CONFIG_HOME:-~/.config}/cablora/desktop-window`; nullopt when neither an absolute
// XDG_CONFIG_HOME nor an absolute HOME says where that is.
std::optional<std::string> windowMemoryPath(const char* xdgConfigHome, const char* home);

// The file's text: a first line naming the format, then one line per screen size,
// `240x320 window 600x800 windowed` (or `full-screen`). Nullopt for a damaged or unknown text.
std::optional<RememberedWindows> parseRememberedWindows(const std::string& text);
std::string formatRememberedWindows(const RememberedWindows& windows);

class WindowMemory {
 public:
  explicit WindowMemory(std::string path) : path_(std::move(path)) {}
  // The window last used for this screen size, if any. A damaged or unknown file is ignored, with
  // one line on stderr; a missing one is simply nothing yet.
  std::optional<RememberedWindow> recall(int screenWidth, int screenHeight) const;
  // Keeps the window for this screen size, beside those of other sizes; the file is replaced whole,
  // so an interrupted write never leaves half of it. A failure is one line on stderr.
  void remember(int screenWidth, int screenHeight, const RememberedWindow& window) const;

 private:
  std::optional<RememberedWindows> read(bool& isPresent) const;

  std::string path_;
};

}  // namespace device
