// The signals that ask a program to end (SIGTERM, SIGHUP, SIGINT) become the device's close request:
// the handler only writes a byte to a pipe, and the backend turns the pipe's readiness into Quit input
// at the program's next wait, so the program closes its window and saves as for Exit.
#pragma once

namespace device {

// Installs the handlers once and returns the pipe's read end (or -1 when no pipe can be made, in
// which case the signals keep their default effect).
int watchQuitSignals();

// The signal that arrived first, or 0 when none has.
int firstQuitSignal();

}  // namespace device
