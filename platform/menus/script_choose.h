// The headless script's `choose` command: picks a menu item through the menu bar and the menu UI.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace device {

// Makes `choose` known to the script runner (every new menu bar calls it, since resetting the window
// system forgets the handler).
void registerChooseCommand();

// The elements of `choose Game/Game file/Cablora01`: the menu-bar button's text, then the items, as
// written (UTF-8), blanks around each element removed. Nullopt when the line is not a choose command
// or names an empty element.
std::optional<std::vector<std::string>> chooseCommandPath(const std::string& line);

}  // namespace device
