// The puzzle packs built into the page, put into the program's folder where they are missing.
#pragma once

#include <string>

namespace device {

// Copies each file of `shippedFolder` into `programFolder` unless the folder already has a file of
// that name in any letter case: a pack the player already has (and its progress) stays as it is.
void copyMissingPacks(const std::string& shippedFolder, const std::string& programFolder);

}  // namespace device
