// The window system as a whole: taking it down at the end of a run (and between tests).
#pragma once

namespace device {

// Destroys every window and forgets every class, timer, message, menu bar pairing and focus.
void resetWindowSystem();

}  // namespace device
