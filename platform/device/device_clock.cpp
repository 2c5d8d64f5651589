// Sleep and GetTickCount on the running device's clock.
#include "device_time.h"

#include "platform/device/device_runtime.h"

void Sleep(DWORD milliseconds) {
  device::presentScreen();
  device::runtime().backend().sleepMs(milliseconds);
}

DWORD GetTickCount() { return static_cast<DWORD>(device::runtime().backend().nowMs()); }
