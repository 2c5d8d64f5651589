// The shell's menu bar: a window of the layer's own at the bottom of the screen with a button for
// each soft key, each dropping down a menu or sending a command to the bar's owner.
#pragma once

#include <string>
#include <vector>

#include "device_shell.h"
#include "device_window.h"

namespace device {

inline constexpr char16_t kMenuBarClassName[] = u"DeviceMenuBar";

// The position of the bar's button whose text (as shown) is `text`, or -1.
int menuBarButtonNamed(HWND bar, const std::u16string& text);

// The bar's button texts as shown, soft key by soft key; none for a null or unknown window.
std::vector<std::u16string> menuBarLabels(HWND bar);

// Presses the bar's button for a script, the way a tap on it would: once the bar's turn comes in the
// message queue, its menu opens and the script picks `path` (the items below the button) through the
// menu itself. A pick that cannot be made ends the run, naming `scriptLine`.
void pressMenuBarButtonForScript(HWND bar, int button, std::vector<std::u16string> path, int scriptLine,
                                 const std::string& lineText);

}  // namespace device
