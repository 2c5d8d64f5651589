// The paths the program derives from its own full path: its folder, and files named after it.
#pragma once

#include "files/path_buffer.h"

// The program's own full path, as the platform reports it.
PathBuffer programPath();
