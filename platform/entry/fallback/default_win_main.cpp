// A stand-in for the program's entry point, used only while the program defines none of its own.
//
// It is built into the platform library, not next to main(): a library member is linked only for a
// symbol that is still missing, so the program's own WinMain, which comes earlier on the link line,
// is always the one taken. (A weak definition beside main() would keep the program's from being
// linked at all.)
#include <cstdio>

#include "device_entry.h"

// FIXME: goes when the program's entry point lands.
__attribute__((weak)) int WinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  std::fprintf(stderr, "cablora: the game is not playable yet: the program's entry point is still being built.\n");
  return 1;
}
