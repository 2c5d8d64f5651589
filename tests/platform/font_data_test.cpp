// Tests that the font baker reproduces the committed glyph table byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "font_baker.h"

namespace {

TEST(FontData, BakerReproducesTheCommittedTable) {
  fontbake::FontFiles files = fontbake::defaultFontFiles();
  for (const std::string& file : files) {
    // Without the same fonts there is nothing to compare, so the test is skipped, not failed.
    if (!std::filesystem::exists(file))
      GTEST_SKIP() << file << " is not installed (fonts-dejavu-core, fonts-dejavu-extra): the table cannot be rebaked";
  }
  std::string error;
  std::optional<std::string> baked = fontbake::bakeFontSource(files, error);
  ASSERT_TRUE(baked) << error;
  // Binary mode keeps line endings as they are, as the comparison is byte for byte.
  std::ifstream in(std::string(CABLORA_SOURCE_DIR) + "/platform/text/font_data.cpp", std::ios::binary);
  std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Compared inside EXPECT_TRUE so that a mismatch does not print both whole tables.
  EXPECT_TRUE(*baked == committed) << "platform/text/font_data.cpp is out of date: run cablora-fontbake";
}

}  // namespace
