// Folder searches of the device: FindFirstFileW, FindNextFileW and FindClose over host folders.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "device_files.h"
#include "platform/core/handle_table.h"
#include "platform/services/device_paths.h"
#include "platform/services/file_replacement.h"
#include "platform/services/services_state.h"
#include "platform/services/utf8.h"
#include "platform/services/wildcard_pattern.h"

namespace device {
namespace {

HandleTable<FolderSearch>& folderSearches() { return servicesState().folderSearches; }

// 100-nanosecond steps since 1601-01-01, the device's file time.
FILETIME fileTimeFrom(const timespec& time) {
  constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
  int64_t ticks = (static_cast<int64_t>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000 + time.tv_nsec / 100;
  if (ticks < 0) ticks = 0;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32)};
}

// The record for one host entry; nullopt when its name does not fit the record.
std::optional<WIN32_FIND_DATAW> findRecord(const std::string& hostPath, const std::u16string& name) {
  if (name.size() >= static_cast<size_t>(MAX_PATH)) return std::nullopt;
  struct stat info {};
  if (stat(hostPath.c_str(), &info) != 0 && lstat(hostPath.c_str(), &info) != 0) return std::nullopt;
  WIN32_FIND_DATAW record{};
  record.dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  record.ftCreationTime = fileTimeFrom(info.st_mtim);
  record.ftLastAccessTime = fileTimeFrom(info.st_atim);
  record.ftLastWriteTime = fileTimeFrom(info.st_mtim);
  uint64_t size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
  record.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  record.nFileSizeLow = static_cast<DWORD>(size);
  name.copy(record.cFileName, name.size());
  return record;
}

// Whether the device can name the entry: its path, the folder's and its name, must fit the device's
// paths with their terminator. A host folder may hold longer ones; the device never shows them, and
// says once which it leaves out, since the program cannot tell the player.
bool fitsTheDevice(size_t folderLength, const std::u16string& name, const std::string& hostPath) {
  const size_t length = folderLength + name.size();
  if (length < static_cast<size_t>(MAX_PATH)) return true;
  if (servicesState().reportedFiles.insert(hostPath).second)
    std::fprintf(stderr,
                 "cablora: %s is left out: its path on the device would be %zu characters, past the device's "
                 "limit of %d\n",
                 hostPath.c_str(), length, MAX_PATH - 1);
  return false;
}

// Every entry of the host folder whose name matches, ordered by the names' bytes. The temporary files
// of rewrites in progress (or cut short) are the device's own and never shown. `folderLength` is the
// length of the folder's device path with the separator before the names.
std::vector<WIN32_FIND_DATAW> searchFolder(const std::string& hostFolder, size_t folderLength,
                                           std::u16string_view pattern) {
  std::vector<std::pair<std::string, WIN32_FIND_DATAW>> matches;
  std::error_code error;
  for (std::filesystem::directory_iterator it(hostFolder, error), end; !error && it != end; it.increment(error)) {
    std::string hostName = it->path().filename().string();
    if (isReplacementName(hostName)) continue;
    std::u16string name = utf16FromHostName(hostName);
    if (!matchesWildcard(pattern, name) || !fitsTheDevice(folderLength, name, it->path().string())) continue;
    if (std::optional<WIN32_FIND_DATAW> record = findRecord(it->path().string(), name))
      matches.emplace_back(std::move(hostName), *record);
  }
  std::sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<WIN32_FIND_DATAW> records;
  for (auto& match : matches) records.push_back(match.second);
  return records;
}

}  // namespace
}  // namespace device

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found) {
  if (!pattern || !found) return INVALID_HANDLE_VALUE;
  std::u16string_view text(pattern);
  size_t split = text.find_last_of(u"\\/");
  if (split == std::u16string_view::npos) return INVALID_HANDLE_VALUE;
  std::u16string_view namePattern = text.substr(split + 1);
  std::u16string folder(split == 0 ? std::u16string_view(u"\\") : text.substr(0, split));
  std::optional<device::ResolvedPath> resolved = device::resolveDevicePath(folder);
  if (!resolved || !resolved->exists || namePattern.empty()) return INVALID_HANDLE_VALUE;
  auto search = std::make_unique<device::FolderSearch>();
  search->found = device::searchFolder(resolved->hostPath, split + 1, namePattern);
  if (search->found.empty()) return INVALID_HANDLE_VALUE;
  *found = search->found[0];
  search->next = 1;
  uintptr_t handle = device::folderSearches().add(std::move(search));
  return handle ? device::toHandle<HANDLE>(handle) : INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found) {
  device::FolderSearch* open = device::folderSearches().find(device::fromHandle(search));
  if (!open || !found || open->next >= open->found.size()) return FALSE;
  *found = open->found[open->next++];
  return TRUE;
}

BOOL FindClose(HANDLE search) {
  return device::folderSearches().remove(device::fromHandle(search)) ? TRUE : FALSE;
}
