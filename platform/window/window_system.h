// The window system as a whole: closing every window at the end of a run of a test.
#pragma once

namespace device {

// Destroys every window as the program would (each hears WM_DESTROY) and tells the other copies that
// this one has none left. What else the window system keeps (classes, timers, the queue, focus) goes
// with the Device when it is switched off (resetDevice, platform/device/device.h).
void resetWindowSystem();

}  // namespace device
