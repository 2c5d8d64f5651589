// Screenshots as PNG through stb_image_write, whose implementation the system's stb library carries.
#include "platform/backends/headless/png_file.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <vector>

namespace device {

// Packs each pixel into three bytes, bits 16 to 23 first, so 0x00FF8040 becomes FF 80 40, and
// hands the rows to stb with no padding between them.
bool writePngFile(const Surface& surface, const std::string& path, std::string& error) {
  if (surface.width <= 0 || surface.height <= 0) {
    error = "there is no screen to write to " + path;
    return false;
  }
  std::error_code code;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // With the error_code overload, a folder that cannot be made does not throw; the write below
  // then fails and sets the error.
  if (!parent.empty()) std::filesystem::create_directories(parent, code);

  std::vector<unsigned char> rgb;
  rgb.reserve(surface.pixels.size() * 3);
  for (Pixel pixel : surface.pixels) {
    rgb.push_back(static_cast<unsigned char>(pixel >> 16));
    rgb.push_back(static_cast<unsigned char>(pixel >> 8));
    rgb.push_back(static_cast<unsigned char>(pixel));
  }
  if (!stbi_write_png(path.c_str(), surface.width, surface.height, 3, rgb.data(), surface.width * 3)) {
    error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

}  // namespace device
