// The program's entry point: the program defines it, and the device calls it once, after setting itself
// up from its options, with the program's instance, no previous instance, an empty command line and
// SW_SHOW. Its result is the run's exit code.
#pragma once

#include "device_types.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
