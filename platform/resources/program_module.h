// The program's module: the one HINSTANCE the device hands to the program, whose resources it serves.
#pragma once

#include "device_types.h"

namespace device {

// The instance handle the device passes to the program's entry point.
HINSTANCE programInstance();

// True for the program's own module and for null, which (as everywhere in this API) stands for the
// module the program was started from. Any other handle names no module of this device.
bool isProgramModule(HMODULE module);

}  // namespace device
