// cablora-art: draws the game's artwork and writes the GIF files and the icon into a folder.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/art/artwork_set.h"
#include "tools/art/desktop_icons.h"
#include "tools/art/preview.h"

namespace {

// Exit codes: 0 when everything was written, 1 when the art could not be made or written, 2 for
// arguments the tool does not take.
constexpr int kWriteFailed = 1;
// Returned only when the arguments match none of the accepted forms; failures while drawing or
// writing return kWriteFailed.
constexpr int kBadArguments = 2;

// The caller picks the stream: standard output when help was asked for, standard error when the
// arguments were wrong.
void printUsage(std::FILE* out) {
  std::fputs("usage: cablora-art OUTPUT_FOLDER [--preview PREVIEW_FOLDER]\n"
             "       cablora-art --desktop-icons ICON_THEME_FOLDER NAME\n"
             "       cablora-art --web-icons FOLDER\n"
             "       cablora-art --help\n"
             "Writes background.gif, digits.gif, tiles23.gif, tiles24.gif, hotspot.gif, modes.gif,\n"
             "panel_tall.gif, panel_wide.gif and icon.ico; with --preview also PNG previews.\n"
             "--desktop-icons writes the icon as NxN/apps/NAME.png and scalable/apps/NAME.svg.\n"
             "--web-icons writes the web page's icon-192.png, icon-512.png and icon-maskable-512.png.\n"
             "Exit status: 0 when everything was written, 1 when a file could not be made or\n"
             "written, 2 for wrong arguments.\n",
             out);
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before the plain form, which also has one argument and would take --help as the name of
  // the output folder.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    printUsage(stdout);
    return 0;
  }
  if (argc == 4 && std::string_view(argv[1]) == "--desktop-icons") {
    std::string error;
    if (art::writeDesktopIcons(argv[2], argv[3], error)) return 0;
    std::fprintf(stderr, "cablora-art: %s\n", error.c_str());
    return kWriteFailed;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--web-icons") {
    std::string error;
    if (art::writeWebIcons(argv[2], error)) return 0;
    std::fprintf(stderr, "cablora-art: %s\n", error.c_str());
    return kWriteFailed;
  }
  // Two forms remain: a folder alone, or a folder, --preview and a second folder. With four
  // entries in argv, argv[1] is the output folder and argv[3] the preview folder.
  if (argc != 2 && !(argc == 4 && std::string_view(argv[2]) == "--preview")) {
    printUsage(stderr);
    return kBadArguments;
  }
  std::string error;
  std::vector<art::ArtworkFile> files = art::buildArtwork(error);
  // The steps run in order and stop at the first failure: an empty list is never written, and
  // previews are made only after the artwork files are written.
  if (files.empty() || !art::writeArtwork(files, argv[1], error) ||
      (argc == 4 && !art::writePreviews(files, argv[3], error))) {
    std::fprintf(stderr, "cablora-art: %s\n", error.c_str());
    return kWriteFailed;
  }
  return 0;
}
