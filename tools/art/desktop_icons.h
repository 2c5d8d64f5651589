// The game's icon for desktop menus: the program's own icon pictures as PNG files of the sizes a
// freedesktop icon theme asks for, and as an SVG drawing that scales to any size.
#pragma once

#include <string>
#include <vector>

#include "tools/art/indexed_image.h"

namespace art {

struct DesktopIconSize {
  int size;       // the side in pixels
  bool isSmall;   // drawn from the 16 x 16 picture rather than the 32 x 32 one
};

// 16, 32, 48, 64, 128 and 256 pixels: each a whole-number enlargement of one of the icon pictures, so
// every pixel of the pixel art stays square and sharp.
std::vector<DesktopIconSize> desktopIconSizes();

// The icon picture enlarged to `side` pixels, as RGBA rows; see-through pixels get alpha 0.
std::vector<unsigned char> iconRgba(const IndexedImage& picture, int side);

// An SVG drawing of the picture, one square per run of equal pixels in a row, on a 32 x 32 canvas.
std::string iconSvg(const IndexedImage& picture);

// Writes `<folder>/<N>x<N>/apps/<name>.png` for every size and `<folder>/scalable/apps/<name>.svg`,
// making the folders. False with a message in error on failure.
bool writeDesktopIcons(const std::string& folder, const std::string& name, std::string& error);

// The web page's app icons in `folder`: icon-192.png and icon-512.png (the large picture enlarged, its
// see-through pixels kept) and icon-maskable-512.png, the picture on a square of PanelBlueDark (the
// page's background) and small enough that a launcher's round or squircle mask never cuts into it.
bool writeWebIcons(const std::string& folder, std::string& error);

}  // namespace art
