// For the desktop probes: the libraries SDL loads (D-Bus, X, the GL drivers) keep some allocations
// until the process ends, and unload before the sanitizer's leak check could name them, so a probe
// that opens a desktop window leaves the leak check out. Include it in exactly one file per program.
#pragma once

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
