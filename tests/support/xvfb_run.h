// The start of a command that runs a program under a virtual X server of its own (xvfb-run), for the
// tests that open real desktop windows.
#pragma once

#include <unistd.h>

#include <string>

namespace support {

// xvfb-run with a display number of this test's own to start from: two runs that search for a free
// number from the same start (tests run in parallel, and other checkouts' tests beside them) can both
// pick it, and one then talks to the other's server, whose screen is not the one it asked for.
inline std::string xvfbRun() { return "xvfb-run -a -n " + std::to_string(100 + getpid() % 20000); }

}  // namespace support
