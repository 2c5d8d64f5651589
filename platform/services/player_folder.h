// The per-user program folder that a run without a folder option plays in: located by the XDG base
// directory rules, created on first use and seeded with the shipped packs it lacks and our page.
#pragma once

#include <optional>
#include <string>

namespace device {

// "$XDG_DATA_HOME/cablora", or "$HOME/.local/share/cablora" when XDG_DATA_HOME is unset, empty or
// not absolute (such a value is to be ignored). nullopt when neither variable gives an absolute path.
// Either argument may be null (the variable is unset).
std::optional<std::string> playerFolderLocation(const char* xdgDataHome, const char* home);

// Copies into `folder` every shipped pack (*.pdb) of `sharedFolder` that `folder` lacks, and refreshes
// more-puzzles.html there from the shipped one. A pack already there under the same name in any case
// is the player's and stays as it is; something else than a file under such a name keeps the shipped
// one out, which is said on stderr. Safe with any number of copies seeding the same folder at once:
// each file appears whole or not at all. Returns false with `error` set (one sentence) when a copy
// fails.
bool seedPlayerFolder(const std::string& folder, const std::string& sharedFolder, std::string& error);

// The whole step for a run without a folder option: locates the folder from the environment, creates
// it, checks that the program can write there and seeds it from the shared data folder. Returns the
// folder's host path, or nullopt with `error` set (one sentence naming the folder).
std::optional<std::string> preparePlayerFolder(std::string& error);

}  // namespace device
