// Internal hooks of the window system for the menu bar, message boxes and script commands built on it.
#pragma once

#include <string>
#include <vector>

#include "device_types.h"

namespace device {

// The menu bar shown for a top-level window; the soft keys F1/F2 go to it as WM_KEYDOWN.
void setMenuBarFor(HWND owner, HWND menuBar);  // menuBar null: none
HWND menuBarFor(HWND owner);

// Reads the labels of a menu bar's buttons. The menu bar registers it when one is made; the window
// system passes the shown bar's labels on to the backend, for soft-key buttons of its own.
using MenuBarLabelsReader = std::vector<std::u16string> (*)(HWND bar);
void setMenuBarLabelsReader(MenuBarLabelsReader reader);

// A handler for script commands (`choose ...`); returns false when the command failed (the run
// then fails, naming the line).
using ScriptCommandHandler = bool (*)(const std::string& line, int lineNumber);
void setScriptCommandHandler(ScriptCommandHandler handler);
// Carries out one command of the script through the handler: where the device points the backend's
// script commands (platform/seam/script_commands.h). Without a handler, or when the handler fails,
// the run fails naming the line.
void runScriptCommand(const std::string& line, int lineNumber);

// Makes a window of the layer's own user interface (a menu bar, an open menu) float above the
// program's windows: it stays in front, is never activated and never becomes the foreground window.
// setMenuBarFor does this for the bar. (Windows of classes registered with registerLayerClass, in
// window_class_registry.h, are also left out of the event log's "window created/destroyed" records.)
void markAsOverlay(HWND window);

// The rectangle of the screen between the title strip and the menu bar.
RECT workArea();

// Marks the end of the program's run with a failure (script errors): message to stderr, exit code.
[[noreturn]] void failRun(const std::string& message);

}  // namespace device
