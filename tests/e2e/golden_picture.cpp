// End-to-end test support: the comparison of a shot with its golden picture.
#include "e2e/golden_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace e2e {
namespace {

namespace fs = std::filesystem;

const fs::path goldenFolder = fs::path(CABLORA_SOURCE_DIR) / "tests" / "e2e" / "golden";

bool isUpdateAsked() {
  const char* update = std::getenv("CABLORA_UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

}  // namespace

void expectGolden(const GameDevice& device, const std::string& shotName, const std::string& goldenName) {
  const fs::path golden = goldenFolder / goldenName;
  if (isUpdateAsked()) {
    fs::create_directories(goldenFolder);
    fs::copy_file(device.folder() / shotName, golden, fs::copy_options::overwrite_existing);
    ADD_FAILURE() << "wrote golden " << golden << "; look at it, commit it and run again without CABLORA_UPDATE_GOLDEN";
    return;
  }
  // A golden is never made by a run that merely finds it missing: a rerun would then pass against
  // whatever the first run drew.
  ASSERT_TRUE(fs::exists(golden)) << "no golden " << golden << " (CABLORA_UPDATE_GOLDEN=1 writes it)";
  const Screenshot expected = decodeImage(golden), actual = device.shot(shotName);
  ASSERT_GT(expected.width, 0) << "cannot decode " << golden;
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      if (actual.at(x, y) == expected.at(x, y)) continue;
      if (differing++ == 0) firstX = x, firstY = y;
    }
  }
  EXPECT_EQ(differing, 0) << goldenName << ": first difference at (" << firstX << ", " << firstY << ")";
}

}  // namespace e2e
