// Reading and writing the desktop window's memory file: a short text, checked line by line.
#include "platform/backends/desktop/window_memory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/file_replacement.h"

#include <unistd.h>

namespace device {
namespace {

namespace fs = std::filesystem;

// Compared whole with the first line of the text, so changing it makes files written with the old
// line unreadable to the parser.
constexpr const char* kFormatLine = "cablora desktop window 1";
// Larger sides than any display has are damage, not a window.
constexpr int kLargestSide = 1 << 15;

bool isSide(int value) { return value > 0 && value <= kLargestSide; }

// "WxH" with both sides in range.
bool parseSize(const std::string& word, int& width, int& height) {
  // The extra character catches trailing text: "240x320" converts two fields and passes, while
  // "240x320a" converts three and fails. Rebuilding the word from the numbers then refuses
  // spellings sscanf tolerates, such as "0240x320" or "+240x320".
  char extra = 0;
  return std::sscanf(word.c_str(), "%dx%d%c", &width, &height, &extra) == 2 && isSide(width) && isSide(height) &&
         word == std::to_string(width) + "x" + std::to_string(height);
}

bool parseLine(const std::string& line, RememberedWindows& windows) {
  std::istringstream words(line);
  std::string screen, windowWord, size, mode, extra;
  // Exactly four words are accepted, so a blank line fails too.
  if (!(words >> screen >> windowWord >> size >> mode) || (words >> extra) || windowWord != "window") return false;
  int screenWidth = 0, screenHeight = 0;
  RememberedWindow window;
  if (!parseSize(screen, screenWidth, screenHeight) || !parseSize(size, window.width, window.height)) return false;
  if (mode != "windowed" && mode != "full-screen") return false;
  window.isFullScreen = mode == "full-screen";
  // A screen size listed twice makes emplace report false, which condemns the whole text rather
  // than letting one entry win.
  return windows.emplace(std::make_pair(screenWidth, screenHeight), window).second;
}

}  // namespace

// A null, empty or relative xdgConfigHome falls through to home. The path is normalised as text
// only, without looking at the disk.
std::optional<std::string> windowMemoryPath(const char* xdgConfigHome, const char* home) {
  if (xdgConfigHome && xdgConfigHome[0] == '/') return (fs::path(xdgConfigHome) / "cablora/desktop-window").lexically_normal().string();
  if (home && home[0] == '/') return (fs::path(home) / ".config/cablora/desktop-window").lexically_normal().string();
  return std::nullopt;
}

// All or nothing: one bad line discards the good ones before it. The format line alone gives an
// empty map, but an empty text gives nullopt.
std::optional<RememberedWindows> parseRememberedWindows(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kFormatLine) return std::nullopt;
  RememberedWindows windows;
  while (std::getline(lines, line))
    if (!parseLine(line, windows)) return std::nullopt;
  return windows;
}

// Sides are written unchecked, so they must lie in 1 to 32768 for the parser to take the text
// back. The map's order sorts lines by screen width, then height.
std::string formatRememberedWindows(const RememberedWindows& windows) {
  std::string text = std::string(kFormatLine) + "\n";
  for (const auto& [screen, window] : windows)
    text += std::to_string(screen.first) + "x" + std::to_string(screen.second) + " window " +
            std::to_string(window.width) + "x" + std::to_string(window.height) +
            (window.isFullScreen ? " full-screen\n" : " windowed\n");
  return text;
}

// A file that cannot be opened gives an empty map, and nullopt is kept for content that is
// refused.
std::optional<RememberedWindows> WindowMemory::read(bool& isPresent) const {
  std::ifstream in(path_, std::ios::binary);
  isPresent = in.is_open();
  if (!isPresent) return RememberedWindows{};
  // End of file is only noticed when the read comes up short, so 4095 bytes is the longest text
  // accepted.
  std::string text(4096, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  // A file this long is no memory of ours.
  if (!in.eof()) return std::nullopt;
  return parseRememberedWindows(text);
}

std::optional<RememberedWindow> WindowMemory::recall(int screenWidth, int screenHeight) const {
  bool isPresent = false;
  const std::optional<RememberedWindows> windows = read(isPresent);
  if (!windows) {
    std::fprintf(stderr, "cablora: ignoring %s: not a window size this version keeps\n", path_.c_str());
    return std::nullopt;
  }
  const auto found = windows->find({screenWidth, screenHeight});
  if (found == windows->end()) return std::nullopt;
  return found->second;
}

// Rereads the file first so that entries for other screen sizes survive; content that cannot be
// parsed is replaced by this one entry.
void WindowMemory::remember(int screenWidth, int screenHeight, const RememberedWindow& window) const {
  bool isPresent = false;
  RememberedWindows windows = read(isPresent).value_or(RememberedWindows{});
  windows[{screenWidth, screenHeight}] = window;
  const std::string text = formatRememberedWindows(windows);
  std::error_code code;
  // With an error code the call does not throw for a folder it cannot make.
  fs::create_directories(fs::path(path_).parent_path(), code);
  FileReplacement replacement;
  const int fd = openReplacement(path_, false, replacement);
  // A short write counts as failure. An open descriptor goes to exactly one of abandonReplacement
  // and finishReplacement, and the latter's result decides success.
  bool isWritten = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0 && !isWritten) abandonReplacement(fd, replacement);
  else if (fd >= 0) isWritten = finishReplacement(fd, replacement);
  if (!isWritten) std::fprintf(stderr, "cablora: cannot keep the window's size in %s: %s\n", path_.c_str(), std::strerror(errno));
}

}  // namespace device
