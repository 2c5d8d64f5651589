// The per-user program folder: where it is, creating it, and seeding it with the shipped data files.
#include "platform/services/player_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/services/shared_data_folder.h"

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

// The names in the folder, folded to lower case: the device finds files without regard to case, so
// a player's "CABLORA.PDB" is the shipped Cablora.pdb.
std::set<std::string> foldedNames(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    names.insert(lowerCase(entry.path().filename().string()));
  return names;
}

// Copies under a name the catalogue never lists, then renames: an interrupted copy never leaves a
// short pack that would count as the player's from then on.
bool copyIn(const fs::path& source, const fs::path& target, std::string& error) {
  fs::path partial = target.parent_path() / ".";
  partial += target.filename().string() + ".seeding";
  std::error_code code;
  fs::copy_file(source, partial, fs::copy_options::overwrite_existing, code);
  if (!code) fs::rename(partial, target, code);
  if (!code) return true;
  error = "cannot copy " + source.string() + " into " + target.parent_path().string() + ": " + code.message();
  fs::remove(partial, code);
  return false;
}

}  // namespace

std::optional<std::string> playerFolderLocation(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "cablora").lexically_normal().string();
  if (home && home[0] == '/') return (fs::path(home) / ".local/share/cablora").lexically_normal().string();
  return std::nullopt;
}

bool seedPlayerFolder(const std::string& folder, const std::string& sharedFolder, std::string& error) {
  if (sharedFolder.empty()) return true;
  const std::set<std::string> present = foldedNames(folder);
  std::error_code code;
  for (const fs::directory_entry& entry : fs::directory_iterator(sharedFolder, code)) {
    const std::string name = entry.path().filename().string();
    if (!isShippedDataFile(entry) || present.contains(lowerCase(name))) continue;
    if (!copyIn(entry.path(), fs::path(folder) / name, error)) return false;
  }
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
  if (!seedPlayerFolder(*folder, sharedDataFolder(), error)) return std::nullopt;
  return folder;
}

}  // namespace device
