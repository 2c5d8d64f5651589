// The shared data folder, located from the running executable's own path.
#include "platform/services/shared_data_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/services/program_path.h"

// The build sets all three for this file alone; the fallbacks keep the file buildable without them.
#ifndef CABLORA_BUILD_TREE
#define CABLORA_BUILD_TREE ""
#endif
#ifndef CABLORA_SOURCE_DATA_FOLDER
#define CABLORA_SOURCE_DATA_FOLDER ""
#endif
#ifndef CABLORA_DATA_FROM_BIN
#define CABLORA_DATA_FROM_BIN "../share/cablora"
#endif

namespace device {
namespace {

namespace fs = std::filesystem;

bool isInside(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

std::string existingFolder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return {};
  return folder.lexically_normal().string();
}

}  // namespace

std::string sharedDataFolder() {
  const fs::path executableFolder = fs::path(executableHostPath()).parent_path();
  // A build-tree executable plays the packs of the tree it was built from, not an installed copy.
  if (isInside(executableFolder, CABLORA_BUILD_TREE)) return existingFolder(CABLORA_SOURCE_DATA_FOLDER);
  return existingFolder(executableFolder / CABLORA_DATA_FROM_BIN);
}

}  // namespace device
