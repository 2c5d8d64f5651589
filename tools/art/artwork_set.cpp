// Assembles every picture, encodes it and writes the files under the names the resources use.
#include "tools/art/artwork_set.h"

#include <fstream>

#include "tools/art/background_art.h"
#include "tools/art/gif_writer.h"
#include "tools/art/icon_art.h"
#include "tools/art/icon_writer.h"
#include "tools/art/lettering_art.h"
#include "tools/art/panel_art.h"
#include "tools/art/tile_art.h"

namespace art {
namespace {

// An empty result from encodeGif means failure. Its message then gets the file's name in front,
// and the list stays as it was.
bool addGif(std::vector<ArtworkFile>& files, std::string name, IndexedImage picture, std::string& error) {
  std::vector<std::uint8_t> bytes = encodeGif(picture, error);
  if (bytes.empty()) {
    error = name + ": " + error;
    return false;
  }
  // The picture is moved only now, after encoding has read it, so that the list keeps it beside
  // its encoded bytes.
  files.push_back({std::move(name), {std::move(picture)}, std::move(bytes)});
  return true;
}

bool addIcon(std::vector<ArtworkFile>& files, std::string& error) {
  IndexedImage large = drawLargeIcon();
  IndexedImage small = drawSmallIcon();
  // encodeIcon is given pointers to the two local images, so they may be moved into the list only
  // after it returns.
  std::vector<std::uint8_t> bytes = encodeIcon({{&large, iconColours(), Clear}, {&small, iconColours(), Clear}});
  if (bytes.empty()) {
    error = "icon.ico: a pixel uses a colour outside the icon's 16";
    return false;
  }
  files.push_back({"icon.ico", {std::move(large), std::move(small)}, std::move(bytes)});
  return true;
}

}  // namespace

std::vector<ArtworkFile> buildArtwork(std::string& error) {
  std::vector<ArtworkFile> files;
  // The && chain stops at the first failure: later pictures are not even drawn, and the error
  // stays that of the first one that failed.
  bool ok = addGif(files, "background.gif", drawBackground(), error) &&
            addGif(files, "digits.gif", drawDigitStrip(), error) &&
            addGif(files, "tiles23.gif", drawTileStrip(23, 20), error) &&
            addGif(files, "tiles24.gif", drawTileStrip(24, 24), error) &&
            addGif(files, "hotspot.gif", drawHotspot(), error) &&
            addGif(files, "modes.gif", drawModeLabels(), error) &&
            addGif(files, "panel_tall.gif", drawTallPanel(), error) &&
            addGif(files, "panel_wide.gif", drawWidePanel(), error) && addIcon(files, error);
  // Files finished before a failure are dropped, so a caller gets the full set or an empty list.
  return ok ? files : std::vector<ArtworkFile>{};
}

// Stops at the first file that fails; those written before it stay on disk.
bool writeArtwork(const std::vector<ArtworkFile>& files, const std::string& folder, std::string& error) {
  for (const ArtworkFile& file : files) {
    std::string path = folder + "/" + file.name;
    // The folder must exist already, as opening a stream does not create it. A failed open leaves
    // the stream in a failed state and the write does nothing, so the check below reports that
    // case too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
    if (!out) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace art
