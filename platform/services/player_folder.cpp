// The per-user program folder: where it is, creating it, and seeding it with the shipped data files.
#include "platform/services/player_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "device_files.h"
#include "platform/services/device_paths.h"
#include "platform/services/file_replacement.h"
#include "platform/services/program_path.h"
#include "platform/services/shared_data_folder.h"
#include "platform/services/utf8.h"

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPageName = "more-puzzles.html";

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool isShippedDataFile(const fs::directory_entry& entry) {
  std::error_code error;
  if (!entry.is_regular_file(error)) return false;
  const std::string name = lowerCase(entry.path().filename().string());
  return name == kPageName || (name.size() > 4 && name.ends_with(".pdb"));
}

// The entries of the folder by their names folded to lower case: the device finds files without
// regard to case, so a player's "CABLORA.PDB" is the shipped Cablora.pdb.
std::map<std::string, fs::directory_entry> entriesByFoldedName(const fs::path& folder) {
  std::map<std::string, fs::directory_entry> entries;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    entries.emplace(lowerCase(entry.path().filename().string()), entry);
  return entries;
}

std::optional<std::string> readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return std::nullopt;
  return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// Writes `bytes` to a temporary file of this process's own and gives it the target's name at once, so
// a file appears whole or not at all, whatever other copies seeding at the same moment do. A pack is
// only created (one that another copy put there first stays); the page replaces the one there.
bool placeFile(const fs::path& target, const std::string& bytes, bool isReplacing) {
  FileReplacement replacement;
  int fd = openReplacement(target.string(), false, replacement);
  if (fd < 0) return false;
  replacement.writeFailed = !writeAll(fd, bytes);
  return isReplacing ? finishReplacement(fd, replacement) : finishCreation(fd, replacement);
}

bool copyIn(const fs::path& source, const fs::path& target, bool isReplacing, std::string& error) {
  const std::optional<std::string> bytes = readWhole(source);
  if (bytes && placeFile(target, *bytes, isReplacing)) return true;
  error = "cannot copy " + source.string() + " into " + target.parent_path().string() + ": " + std::strerror(errno);
  return false;
}

// A name that is not a file but matches a shipped one in some case keeps it out: the device could not
// tell the two apart. The player is told what to do.
void sayInTheWay(const std::string& shippedName, const fs::directory_entry& inTheWay) {
  std::fprintf(stderr,
               "cablora: %s is not copied into %s: %s is in the way and is not a file; move or rename it to "
               "have the shipped one\n",
               shippedName.c_str(), inTheWay.path().parent_path().c_str(), inTheWay.path().filename().c_str());
}

// A pack is of use only where the device can name it: its path in the folder must fit the device's
// paths with their terminator. One that would not is left out, and the player told why. (The page is
// opened outside the device, by its host path, so it has no such limit.)
bool fitsTheDevice(const std::string& shippedName, const fs::path& folder) {
  if (lowerCase(shippedName) == kPageName) return true;
  const size_t length = devicePathFromHostPath(folder.string()).size() + 1 + utf16FromHostName(shippedName).size();
  if (length < static_cast<size_t>(MAX_PATH)) return true;
  std::fprintf(stderr,
               "cablora: %s is not copied into %s: its path there would be %zu characters, past the device's "
               "limit of %d\n",
               shippedName.c_str(), folder.c_str(), length, MAX_PATH - 1);
  return false;
}

// Seeds one shipped file. A pack that is there stays the player's; the page is ours and follows the
// shipped copy, under the name it has in the folder.
bool seedOne(const fs::directory_entry& shipped, const fs::path& folder,
             const std::map<std::string, fs::directory_entry>& present, std::string& error) {
  const std::string name = shipped.path().filename().string();
  const auto found = present.find(lowerCase(name));
  if (found == present.end())
    return !fitsTheDevice(name, folder) || copyIn(shipped.path(), folder / name, false, error);
  std::error_code code;
  if (!found->second.is_regular_file(code)) {
    sayInTheWay(name, found->second);
    return true;
  }
  if (lowerCase(name) != kPageName || readWhole(shipped.path()) == readWhole(found->second.path())) return true;
  return copyIn(shipped.path(), found->second.path(), true, error);
}

}  // namespace

std::optional<std::string> playerFolderLocation(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "cablora").lexically_normal().string();
  if (home && home[0] == '/') return (fs::path(home) / ".local/share/cablora").lexically_normal().string();
  return std::nullopt;
}

bool seedPlayerFolder(const std::string& folder, const std::string& sharedFolder, std::string& error) {
  if (sharedFolder.empty()) return true;
  const std::map<std::string, fs::directory_entry> present = entriesByFoldedName(folder);
  std::error_code code;
  for (const fs::directory_entry& entry : fs::directory_iterator(sharedFolder, code))
    if (isShippedDataFile(entry) && !seedOne(entry, folder, present, error)) return false;
  return true;
}

std::optional<std::string> preparePlayerFolder(std::string& error) {
  const std::optional<std::string> folder = playerFolderLocation(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) {
    error = "cannot find a folder for the game's files: set HOME or XDG_DATA_HOME, or give --folder";
    return std::nullopt;
  }
  std::error_code code;
  fs::create_directories(*folder, code);
  if (code || !fs::is_directory(*folder)) {
    error = "cannot create the game's folder " + *folder + ": " + (code ? code.message() : "not a folder");
    return std::nullopt;
  }
  if (access(folder->c_str(), W_OK | X_OK) != 0) {
    error = "cannot write in the game's folder " + *folder + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (std::optional<std::string> problem = programPathProblem(*folder)) {
    error = *problem;
    return std::nullopt;
  }
  if (!seedPlayerFolder(*folder, sharedDataFolder(), error)) return std::nullopt;
  return folder;
}

}  // namespace device
