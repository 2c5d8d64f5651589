// Desktop icons from the program's icon pictures: PNG files per theme size and one SVG drawing.
#include "tools/art/desktop_icons.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/art/icon_art.h"
#include "tools/art/palette.h"

namespace art {
namespace {

// Turns the palette pictures into image files for desktop menus and web pages. writeDesktopIcons
// and writeWebIcons are the entry points: each draws the icon pictures afresh, has iconRgba
// enlarge them into RGBA rows and gives those to stb_image_write. The SVG takes another path, as
// iconSvg works from the palette indexes and asks hexColour for each fill. Both entry points stop
// at the first failure with a message in error, and files written before it stay on disk.
std::string hexColour(std::uint8_t index) {
  const Rgb c = paletteColour(index);
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// The buffer must hold side * side * 4 bytes; the last argument to stb is the length of one row in
// bytes.
bool writePng(const std::filesystem::path& path, int side, const std::vector<unsigned char>& rgba, std::string& error) {
  if (stbi_write_png(path.string().c_str(), side, side, 4, rgba.data(), side * 4)) return true;
  error = "cannot write " + path.string();
  return false;
}

// The picture enlarged `scale` times in the middle of a `side`-pixel square of `background`.
std::vector<unsigned char> iconOnSquare(const IndexedImage& picture, int side, int scale, Colour background) {
  // The picture must be square, since its width alone gives both sides of the enlarged icon.
  const std::vector<unsigned char> icon = iconRgba(picture, picture.width() * scale);
  // For a 32-pixel picture at scale 9 on a 512 square, iconSide is 288 and offset 112, so the icon
  // covers pixels 112 to 399 both ways.
  const int iconSide = picture.width() * scale, offset = (side - iconSide) / 2;
  const Rgb fill = paletteColour(background);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(side * side * 4));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      unsigned char* pixel = &rgba[static_cast<std::size_t>((y * side + x) * 4)];
      const int iconX = x - offset, iconY = y - offset;
      const bool inIcon = iconX >= 0 && iconY >= 0 && iconX < iconSide && iconY < iconSide;
      // Outside the icon there is no source pixel, and the null pointer keeps the index from being
      // formed at all.
      const unsigned char* from = inIcon ? &icon[static_cast<std::size_t>((iconY * iconSide + iconX) * 4)] : nullptr;
      // See-through icon pixels take the background as well, so the whole square ends up opaque.
      if (from && from[3] != 0) {
        std::copy(from, from + 4, pixel);
      } else {
        pixel[0] = fill.r;
        pixel[1] = fill.g;
        pixel[2] = fill.b;
        pixel[3] = 255;
      }
    }
  }
  return rgba;
}

}  // namespace

std::vector<DesktopIconSize> desktopIconSizes() {
  // 48 has to come from the small picture: it is 3 times 16 but no whole multiple of 32.
  return {{16, true}, {32, false}, {48, true}, {64, false}, {128, false}, {256, false}};
}

std::vector<unsigned char> iconRgba(const IndexedImage& picture, int side) {
  // Whole-number division, so side must be a multiple of the width and at least as large. With
  // side 48 and a 16-pixel picture scale is 3, and output pixels 45 to 47 read source pixel 15.
  const int scale = side / picture.width();
  std::vector<unsigned char> rgba(static_cast<std::size_t>(side * side * 4));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const std::uint8_t index = picture.at(x / scale, y / scale);
      const Rgb c = paletteColour(index);
      unsigned char* pixel = &rgba[static_cast<std::size_t>((y * side + x) * 4)];
      pixel[0] = c.r;
      pixel[1] = c.g;
      pixel[2] = c.b;
      // The colour bytes of a Clear pixel are still filled from the palette; only the alpha hides
      // them.
      pixel[3] = index == Clear ? 0 : 255;
    }
  }
  return rgba;
}

std::string iconSvg(const IndexedImage& picture) {
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width() << "\" height=\""
      << picture.height() << "\" viewBox=\"0 0 " << picture.width() << " " << picture.height()
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < picture.height(); ++y) {
    // The step is missing from the loop head because x moves on by a whole run at the end of the
    // body.
    for (int x = 0; x < picture.width();) {
      const std::uint8_t index = picture.at(x, y);
      int run = 1;
      while (x + run < picture.width() && picture.at(x + run, y) == index) ++run;
      // A see-through run writes no rectangle, which leaves the canvas bare there, but x must
      // still pass over it.
      if (index != Clear) {
        svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run << "\" height=\"1\" fill=\""
            << hexColour(index) << "\"/>\n";
      }
      x += run;
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

bool writeDesktopIcons(const std::string& folder, const std::string& name, std::string& error) {
  const IndexedImage large = drawLargeIcon(), small = drawSmallIcon();
  std::error_code code;
  for (const DesktopIconSize& size : desktopIconSizes()) {
    const std::string side = std::to_string(size.size);
    const std::filesystem::path apps = std::filesystem::path(folder) / (side + "x" + side) / "apps";
    // The error_code form reports failure in code instead of throwing; a folder that already
    // exists is no error.
    std::filesystem::create_directories(apps, code);
    const std::vector<unsigned char> rgba = iconRgba(size.isSmall ? small : large, size.size);
    const std::string path = (apps / (name + ".png")).string();
    // code is tested first, so no PNG is attempted when its folder could not be made.
    if (code || !stbi_write_png(path.c_str(), size.size, size.size, 4, rgba.data(), size.size * 4)) {
      error = "cannot write " + path;
      return false;
    }
  }
  const std::filesystem::path scalable = std::filesystem::path(folder) / "scalable" / "apps";
  std::filesystem::create_directories(scalable, code);
  std::ofstream out(scalable / (name + ".svg"), std::ios::binary);
  out << iconSvg(large);
  // Flushing pushes the buffered text out now, so a failed write shows here and not unnoticed in
  // the destructor. A file that did not open fails this test too.
  if (code || !out.flush()) {
    error = "cannot write " + (scalable / (name + ".svg")).string();
    return false;
  }
  return true;
}

}  // namespace art

namespace art {

bool writeWebIcons(const std::string& folder, std::string& error) {
  const IndexedImage large = drawLargeIcon();
  const std::filesystem::path out(folder);
  std::error_code code;
  std::filesystem::create_directories(out, code);
  if (code) {
    error = "cannot make " + folder;
    return false;
  }
  // A maskable icon's safe zone is the circle of 80% of its side: 9 times 32 pixels (288 of 512) keeps
  // even the picture's corners inside it.
  return writePng(out / "icon-192.png", 192, iconRgba(large, 192), error) &&
         writePng(out / "icon-512.png", 512, iconRgba(large, 512), error) &&
         writePng(out / "icon-maskable-512.png", 512, iconOnSquare(large, 512, 9, PanelBlueDark), error);
}

}  // namespace art
