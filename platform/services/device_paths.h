// The device's file system seen from the host: device paths ("\dir\name.ext", case-insensitive) and
// the host paths they name. The device file system is rooted at the host root.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

// The elements of an absolute device path. Both backslash and slash separate elements; empty and "."
// elements are dropped, ".." removes the element before it (never going above the root). Returns
// nullopt when the path does not start with a separator or holds a NUL character.
std::optional<std::vector<std::u16string>> splitDevicePath(std::u16string_view devicePath);

struct ResolvedPath {
  std::string hostPath;  // UTF-8, absolute, with slashes
  bool exists = false;   // every element was found on disk
};

// Resolves a device path element by element: an element is the host entry of exactly that name when
// there is one, else the host entry whose name differs from it only in case (the first in byte order
// when there are several). From the first element that has no entry on, the elements are taken as
// given, so a new file gets the name the program gave it. Returns nullopt for a path that
// splitDevicePath refuses.
std::optional<ResolvedPath> resolveDevicePath(std::u16string_view devicePath);

// The host path (UTF-8) that a device path names, resolved as above; nullopt for a refused path.
std::optional<std::string> hostPathFromDevicePath(std::u16string_view devicePath);

// The device path of a host path. A relative host path is taken from the host's working folder; the
// result is normalised ("\" for the root, no trailing separator). Host names that are not valid UTF-8
// get U+FFFD for their bad bytes.
std::u16string devicePathFromHostPath(const std::string& hostPath);

}  // namespace device
