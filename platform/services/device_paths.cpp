// Mapping device paths to host paths: element by element, without regard to case.
#include "platform/services/device_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/services/case_folding.h"
#include "platform/services/utf8.h"

namespace device {
namespace {

bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

std::string joinHost(const std::string& folder, const std::string& name) {
  // The root already ends in its slash, so "a" in "/" gives "/a", not "//a".
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The host name, in `folder`, of the entry that `element` names: the exact name if present, else the
// first case variant in byte order; nullopt when there is neither.
std::optional<std::string> findEntry(const std::string& folder, const std::u16string& element) {
  std::error_code error;
  std::string exact = hostNameFromUtf16(element);
  // symlink_status does not follow links, so a link whose target is gone still counts as an entry.
  if (std::filesystem::exists(std::filesystem::symlink_status(joinHost(folder, exact), error))) return exact;
  std::optional<std::string> best;
  // An error while opening or reading the folder ends the loop without throwing; a folder that
  // cannot be opened gives nullopt, like one with no match.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!equalIgnoringCase(utf16FromHostName(name), element)) continue;
    // Directory order is unspecified, so keeping the smallest name makes the choice repeatable:
    // "README" wins over "Readme".
    if (!best || name < *best) best = name;
  }
  return best;
}

}  // namespace

std::optional<std::vector<std::u16string>> splitDevicePath(std::u16string_view devicePath) {
  if (devicePath.empty() || !isSeparator(devicePath[0])) return std::nullopt;
  if (devicePath.find(u'\0') != std::u16string_view::npos) return std::nullopt;
  std::vector<std::u16string> elements;
  size_t start = 0;
  while (start < devicePath.size()) {
    size_t end = start;
    while (end < devicePath.size() && !isSeparator(devicePath[end])) ++end;
    std::u16string element(devicePath.substr(start, end - start));
    // Resolved on the text alone, before any disk lookup: "\a\.\b\..\c" gives a, c.
    if (element == u"..") {
      if (!elements.empty()) elements.pop_back();
    } else if (!element.empty() && element != u".") {
      elements.push_back(std::move(element));
    }
    start = end + 1;
  }
  return elements;
}

std::optional<ResolvedPath> resolveDevicePath(std::u16string_view devicePath) {
  std::optional<std::vector<std::u16string>> elements = splitDevicePath(devicePath);
  if (!elements) return std::nullopt;
  // The root counts as found, so a path without elements resolves to "/" with exists true.
  ResolvedPath resolved{"/", true};
  for (const std::u16string& element : *elements) {
    std::optional<std::string> found;
    // After the first miss no later element is looked up, since its folder is not there. With only
    // "docs" on disk, "\Docs\New\a.txt" becomes "/docs/New/a.txt" and exists is false.
    if (resolved.exists) found = findEntry(resolved.hostPath, element);
    if (!found) resolved.exists = false;
    resolved.hostPath = joinHost(resolved.hostPath, found ? *found : hostNameFromUtf16(element));
  }
  return resolved;
}

std::optional<std::string> hostPathFromDevicePath(std::u16string_view devicePath) {
  std::optional<ResolvedPath> resolved = resolveDevicePath(devicePath);
  if (!resolved) return std::nullopt;
  return resolved->hostPath;
}

std::u16string devicePathFromHostPath(const std::string& hostPath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(hostPath, error);
  // When the absolute path cannot be worked out, a relative path is taken from the root instead;
  // an absolute one stays unchanged, as operator/ then drops the left side.
  if (error) path = std::filesystem::path("/") / hostPath;
  std::u16string device;
  // Normalising is textual and leaves an empty last element for a trailing slash, which the loop
  // skips: "/a/b/../c/" gives "\a\c".
  for (const std::filesystem::path& element : path.lexically_normal()) {
    std::string name = element.string();
    if (name.empty() || name == "/" || name == ".") continue;
    device += u'\\';
    device += utf16FromHostName(name);
  }
  return device.empty() ? u"\\" : device;
}

}  // namespace device
