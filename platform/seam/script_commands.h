// The path by which a backend that plays a script hands on its lines that act through the device's own
// user interface (`choose Game/About`): not device input, but a request to the window system, which the
// device gives the backend at start-up, so that no backend includes the window system.
#pragma once

#include <functional>
#include <string>

namespace device {

// Carries out the script command `line` (as written) of line `lineNumber`; a command that cannot be
// carried out ends the run, naming the line. A backend calls it from inside a wait for input, as that
// wait's last step, with its own state settled: the command may run a modal loop that waits on the
// backend again, and the wait that called it then returns without input.
using ScriptCommandRunner = std::function<void(const std::string& line, int lineNumber)>;

}  // namespace device
