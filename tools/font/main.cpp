// cablora-fontbake: writes the device's glyph table (platform/text/font_data.cpp) from DejaVu Sans.
#include <cstdio>
#include <fstream>
#include <string>

#include "font_baker.h"

// Bakes four font files into one C++ source text and writes it to the path in the first argument,
// exiting with 2 on a wrong argument count and with 1 when baking or writing fails.
int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: cablora-fontbake OUTPUT.cpp [REGULAR.ttf BOLD.ttf ITALIC.ttf BOLDITALIC.ttf]\n"
                         "  The fonts default to DejaVu Sans from fonts-dejavu-core and fonts-dejavu-extra.\n");
    return 2;
  }
  fontbake::FontFiles files = fontbake::defaultFontFiles();
  if (argc == 6)
    for (int i = 0; i < 4; ++i) files[static_cast<size_t>(i)] = argv[i + 2];
  std::string error;
  std::optional<std::string> source = fontbake::bakeFontSource(files, error);
  if (!source) {
    std::fprintf(stderr, "cablora-fontbake: %s\n", error.c_str());
    return 1;
  }
  // Opened only after baking has succeeded, so a failed bake leaves an existing output file
  // untouched.
  std::ofstream out(argv[1], std::ios::binary);
  out << *source;
  out.close();
  // Tested after the close, so a failure in the final flush is caught too.
  if (!out) {
    std::fprintf(stderr, "cablora-fontbake: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
