// The device's time: the millisecond tick count and the sleep. On the headless device both run on a
// virtual clock that moves only when the program sleeps or waits.
#pragma once

#include "device_types.h"

// Shows what was drawn, then lets `milliseconds` pass. Nothing else happens meanwhile: input and timers
// wait in the queue.
void Sleep(DWORD milliseconds);
// Milliseconds since the device started; wraps around after about 49.7 days.
DWORD GetTickCount();
