// One copy per device: a running copy answers other copies started from the same program folder, so
// FindWindowW finds its windows and SetForegroundWindow raises its desktop window.
#pragma once

#include "device_window.h"

namespace device {

// The handle FindWindowW gives for a window of another copy; it is valid only for
// SetForegroundWindow.
bool isRemoteWindow(HWND window);
HWND findWindowInOtherCopy(LPCWSTR className, LPCWSTR title);
// Asks the other copy to raise its desktop window; false when no copy answers.
bool raiseOtherCopy();

// Tells the listener which top-level windows this copy has (starting it with the first one).
void publishWindowsToOtherCopies();
void stopSingleInstance();

}  // namespace device
