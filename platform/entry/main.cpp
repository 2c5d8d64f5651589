// The device's main(): until the window system exists the device cannot run the program yet.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("cablora %s\n", CABLORA_VERSION);
      return 0;
    }
  }
  std::fprintf(stderr, "cablora: the game is not playable yet: the device's window system is still being built.\n");
  return 1;
}
