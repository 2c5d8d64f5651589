// Script commands on the window system's side: the device hands each command of a script here, and the
// handler that the layer above registered (the menu bar's `choose`) carries it out.
#include <string>

#include "platform/window/window_hooks.h"
#include "platform/window/window_system_state.h"

namespace device {

void setScriptCommandHandler(ScriptCommandHandler handler) { windowSystemState().scripts.handler = handler; }

void runScriptCommand(const std::string& line, int lineNumber) {
  ScriptCommandHandler handler = windowSystemState().scripts.handler;
  std::string where = "script line " + std::to_string(lineNumber) + ": ";
  if (!handler) failRun(where + "the command cannot be carried out here: " + line);
  if (!handler(line, lineNumber)) failRun(where + "the command failed: " + line);
}

}  // namespace device
