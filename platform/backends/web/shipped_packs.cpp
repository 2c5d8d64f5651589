// The puzzle packs built into the page, copied into the program's folder where they are missing.
#include "platform/backends/web/shipped_packs.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/services/case_folding.h"
#include "platform/services/utf8.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// Folds the name one UTF-16 unit at a time, so that "Pack.dat" and "PACK.DAT" give the same key in
// the set of present names.
std::u16string foldedName(const fs::path& path) {
  std::u16string name = utf16FromUtf8(path.filename().string());
  for (char16_t& c : name) c = foldCase(c);
  return name;
}

}  // namespace

void copyMissingPacks(const std::string& shippedFolder, const std::string& programFolder) {
  // With the error code passed in, a folder that cannot be opened gives an empty loop, not an
  // exception.
  std::error_code error;
  std::set<std::u16string> present;
  for (const fs::directory_entry& entry : fs::directory_iterator(programFolder, error)) {
    present.insert(foldedName(entry.path()));
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(shippedFolder, error)) {
    if (!entry.is_regular_file(error) || present.count(foldedName(entry.path())) != 0) continue;
    // Without an overwrite option, copy_file refuses an existing target. A failed copy only sets
    // the error, and the loop goes on.
    fs::copy_file(entry.path(), fs::path(programFolder) / entry.path().filename(), error);
  }
}

}  // namespace device
