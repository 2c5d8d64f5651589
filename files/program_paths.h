// The paths the program derives from its own full path: its folder, and files named after it.
#pragma once

#include "files/path_buffer.h"
#include "platform.h"

// The full path of the module, as the platform reports it (overflowed when it does not fit).
PathBuffer programPath(HINSTANCE module);
