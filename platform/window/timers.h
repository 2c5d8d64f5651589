// Window timers: WM_TIMER per (window, id), due by the device clock, so virtual time fires them too.
#pragma once

#include <cstdint>

#include "device_window.h"

namespace device {

// Takes (or reads) the WM_TIMER of the first timer due at `now`; a taken timer is due again one
// period after now.
bool takeDueTimer(MSG& message, uint64_t now, bool remove);
// Milliseconds until the next timer is due (0 if one is due); -1 without timers.
int msUntilNextTimer(uint64_t now);

void killTimersOf(HWND window);

}  // namespace device
