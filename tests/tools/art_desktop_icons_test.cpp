// Tests of the desktop and web app icons: every size shows the program's icon picture pixel for pixel,
// the SVG drawing covers exactly the picture's visible pixels in their colours, and the maskable web
// icon keeps the whole picture inside a launcher's mask.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/art/desktop_icons.h"
#include "tools/art/icon_art.h"
#include "tools/art/palette.h"

namespace {

using art::IndexedImage;

// Checks the icons made by the art functions against the indexed pictures from drawLargeIcon and
// drawSmallIcon, with paletteColour as the reference for colours. Raster icons are compared pixel
// by pixel at a whole-number scale, and the SVG text is parsed back, rectangle by rectangle, onto
// a grid of the picture's size. The web icons are written to a temporary folder and read again
// through readPng, so there the files themselves are tested. The maskable one is judged by its
// alpha, its background colour and how far its other pixels lie from the centre.
TEST(ArtDesktopIconsTest, EverySizeIsTheIconPictureEnlargedByAWholeNumber) {
  const IndexedImage large = art::drawLargeIcon(), small = art::drawSmallIcon();
  std::vector<int> sides;
  for (const art::DesktopIconSize& size : art::desktopIconSizes()) {
    SCOPED_TRACE(size.size);
    sides.push_back(size.size);
    const IndexedImage& picture = size.isSmall ? small : large;
    // With a remainder, x / scale would run past the picture's last column: a side of 48 over a
    // 32-pixel picture gives scale 1 and columns up to 47.
    ASSERT_EQ(size.size % picture.width(), 0);
    const int scale = size.size / picture.width();
    const std::vector<unsigned char> rgba = art::iconRgba(picture, size.size);
    ASSERT_EQ(rgba.size(), static_cast<size_t>(size.size * size.size * 4));
    int differing = 0;
    for (int y = 0; y < size.size; ++y) {
      for (int x = 0; x < size.size; ++x) {
        const std::uint8_t index = picture.at(x / scale, y / scale);
        const art::Rgb colour = art::paletteColour(index);
        const unsigned char* pixel = &rgba[static_cast<size_t>((y * size.size + x) * 4)];
        const bool clear = index == art::Clear;
        // A clear pixel is compared by alpha alone, so its colour bytes may hold anything; a
        // visible one has to be fully opaque and match in all three channels.
        differing += (pixel[3] != (clear ? 0 : 255)) ||
                     (!clear && (pixel[0] != colour.r || pixel[1] != colour.g || pixel[2] != colour.b));
      }
    }
    EXPECT_EQ(differing, 0);
  }
  EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 64, 128, 256}));
}

TEST(ArtDesktopIconsTest, TheSvgPaintsEachVisiblePixelOnceInItsColour) {
  const IndexedImage large = art::drawLargeIcon();
  const std::string svg = art::iconSvg(large);
  // One cell per picture pixel, empty until a rectangle covers it. A cell still empty at the end
  // has to belong to a clear pixel.
  std::vector<std::string> painted(static_cast<size_t>(large.width() * large.height()));
  for (size_t at = svg.find("<rect "); at != std::string::npos; at = svg.find("<rect ", at + 1)) {
    int x = 0, y = 0, w = 0, h = 0;
    char fill[8] = {};
    // sscanf returns the number of fields it filled, so five means that the attributes stand in
    // just this order. The fill takes at most seven characters, which leaves room for the
    // terminator.
    ASSERT_EQ(std::sscanf(svg.c_str() + at, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%7[#0-9a-f]\"/>", &x, &y,
                          &w, &h, fill),
              5)
        << svg.substr(at, 80);
    // The loop below walks x only, so a rectangle has to be one row high; x 3 with width 4 paints
    // cells 3 to 6.
    ASSERT_EQ(h, 1);
    for (int i = x; i < x + w; ++i) {
      std::string& cell = painted[static_cast<size_t>(y * large.width() + i)];
      EXPECT_TRUE(cell.empty()) << "painted twice at " << i << "," << y;
      cell = fill;
    }
  }
  for (int y = 0; y < large.height(); ++y) {
    for (int x = 0; x < large.width(); ++x) {
      const std::uint8_t index = large.at(x, y);
      std::string expected;
      if (index != art::Clear) {
        const art::Rgb c = art::paletteColour(index);
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
        expected = text;
      }
      EXPECT_EQ(painted[static_cast<size_t>(y * large.width() + x)], expected) << x << "," << y;
    }
  }
}

struct Png {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

Png readPng(const std::filesystem::path& path) {
  Png png;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 4);
  if (pixels) png.rgba.assign(pixels, pixels + png.width * png.height * 4);
  stbi_image_free(pixels);
  return png;
}

TEST(ArtDesktopIconsTest, TheWebIconsAreTheIconPictureAndTheMaskableOneStaysInsideTheSafeZone) {
  const support::TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  std::string error;
  ASSERT_TRUE(art::writeWebIcons(folder.string(), error)) << error;
  const IndexedImage large = art::drawLargeIcon();
  for (int side : {192, 512}) {
    SCOPED_TRACE(side);
    const Png png = readPng(folder / ("icon-" + std::to_string(side) + ".png"));
    EXPECT_EQ(png.width, side);
    EXPECT_EQ(png.rgba, art::iconRgba(large, side));
  }
  // Opaque everywhere; what is not the background lies within the circle of 80% of the side.
  const Png maskable = readPng(folder / "icon-maskable-512.png");
  // The loops below index by a fixed side of 512, so another width, or a file that did not load,
  // has to end the test here.
  ASSERT_EQ(maskable.width, 512);
  const art::Rgb background = art::paletteColour(art::PanelBlueDark);
  int drawn = 0, outside = 0, seeThrough = 0;
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const unsigned char* pixel = &maskable.rgba[static_cast<size_t>((y * 512 + x) * 4)];
      seeThrough += pixel[3] != 255;
      if (pixel[0] == background.r && pixel[1] == background.g && pixel[2] == background.b) continue;
      ++drawn;
      // The distance is taken from the pixel's centre, and the radius is 204.8. Pixel (460, 256)
      // is about 204.5 away and passes; (461, 256) is about 205.5 away and counts as outside.
      outside += std::hypot(x + 0.5 - 256, y + 0.5 - 256) > 0.4 * 512;
    }
  }
  EXPECT_EQ(seeThrough, 0);
  EXPECT_EQ(outside, 0);
  // A plain sheet of background would pass both checks above; at least a fifth of the icon, more
  // than 52428 pixels, has to be picture.
  EXPECT_GT(drawn, 512 * 512 / 5) << "the picture fills much of the icon";
}

}  // namespace
