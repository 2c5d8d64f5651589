// Tests of the committed artwork files as files: the tool reproduces them byte for byte, every GIF
// is a single-image GIF89a without transparency, and the icon container is well formed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "tools/art_decoded_image.h"

namespace {

namespace fs = std::filesystem;

// Runs the art tool as a child process to compare its output with the committed files and to check
// its exit codes and help text, then inspects the committed GIFs and the icon container as raw
// bytes. Each fixture test gets a temporary folder of its own for what the tool writes. The GIF
// test goes through summarise, which hops from block to block with skipSubBlocks, while the icon
// test reads little-endian fields with le16 and le32. readBytes gives an empty vector for a file
// it cannot open, so its callers need a size or content check to notice.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the bare names, sorted and without their folder, so that the contents of two folders can
// be compared directly.
std::set<std::string> fileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

const std::vector<std::string> gifNames = {"background.gif", "digits.gif",  "tiles23.gif",    "tiles24.gif",
                                           "hotspot.gif",    "modes.gif",   "panel_tall.gif", "panel_wide.gif"};

class ArtFilesTest : public ::testing::Test {
 protected:
  // Has to stand before folder_: members are initialised in the order of their declaration, and
  // folder_ is bound through this one.
  support::TempFolder scratch_;
  const fs::path& folder_ = scratch_.path();
};

TEST_F(ArtFilesTest, ToolReproducesTheCommittedFilesByteForByte) {
  const support::ChildOutcome run = support::runChild({{CABLORA_ART_TOOL, folder_.string()}});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  fs::path committed = fs::path(CABLORA_SOURCE_DIR) / "resources" / "art";
  // The loop below goes through the committed names only, so a surplus file from the tool would
  // show up nowhere but here.
  EXPECT_EQ(fileNames(folder_), fileNames(committed)) << "no file missing, none left over";
  for (const std::string& name : fileNames(committed)) {
    std::vector<std::uint8_t> fresh = readBytes(folder_ / name);
    // Two unreadable files would both come back empty and compare equal, so emptiness is ruled out
    // first.
    EXPECT_FALSE(fresh.empty()) << name;
    EXPECT_TRUE(fresh == readBytes(committed / name)) << name << " differs: run the art target and commit";
  }
}

// The tool runs without a shell, so a crash cannot pass for an exit code: each case must end normally
// with the code its --help documents.
TEST_F(ArtFilesTest, ToolExitsWithItsDocumentedCodes) {
  constexpr int kWriteFailed = 1, kBadArguments = 2;
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string says;  // on its error stream
  };
  // Neither level exists. The tool has to fail on it, and the check after the loop makes sure that
  // it did not create the first level on the way.
  const std::string missing = (folder_ / "missing" / "deeper").string();
  const Case cases[] = {
      {{missing}, kWriteFailed, "cablora-art: "},
      {{}, kBadArguments, "usage: cablora-art"},
      {{"a", "b"}, kBadArguments, "usage: cablora-art"},
      {{"a", "--preview"}, kBadArguments, "usage: cablora-art"},
      {{"--desktop-icons", "a"}, kBadArguments, "usage: cablora-art"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {CABLORA_ART_TOOL};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const support::ChildOutcome run = support::runChild({arguments});
    EXPECT_EQ(run.exitCode, c.exitCode) << arguments.size() - 1 << " arguments: " << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(ArtFilesTest, HelpDocumentsTheExitCodes) {
  support::ChildRun help{{CABLORA_ART_TOOL, "--help"}};
  // The output lands in the very folder whose listing is checked last, so this is the one name
  // that listing may hold.
  help.outputFile = folder_ / "help.txt";
  const support::ChildOutcome run = support::runChild(help);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  std::ifstream in(help.outputFile);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("usage: cablora-art"), std::string::npos) << text;
  EXPECT_NE(text.find("Exit status: 0 when everything was written, 1 when a file could not be made or\nwritten, 2 for "
                      "wrong arguments."),
            std::string::npos)
      << text;
  EXPECT_EQ(fileNames(folder_), std::set<std::string>{"help.txt"}) << "--help draws nothing";
}

// Walks the blocks of a GIF and counts images and graphic control extensions (the only place a
// transparent colour can be declared).
struct GifSummary {
  bool isGif89a = false;
  int images = 0;
  int controlExtensions = 0;
  bool isComplete = false;
};

// Steps over a chain of data sub-blocks, each a length byte followed by that many bytes, up to the
// zero length that ends it, and returns the position after that zero. For the bytes 2, a, b, 0 it
// moves from 0 to 3 and returns 4. A chain cut short gives a position past the end, which stops
// the caller's loop.
std::size_t skipSubBlocks(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  while (at < bytes.size() && bytes[at] != 0) {
    at += 1 + bytes[at];
  }
  return at + 1;
}

// Reads the block structure without decoding pixels. Only the trailer sets isComplete; a truncated
// or unknown block ends the walk early with the counts reached so far.
GifSummary summarise(const std::vector<std::uint8_t>& bytes) {
  GifSummary summary;
  // The signature takes 6 bytes and the logical screen descriptor 7, so the first thing that can
  // follow is at 13.
  if (bytes.size() < 13) {
    return summary;
  }
  summary.isGif89a = std::string(bytes.begin(), bytes.begin() + 6) == "GIF89a";
  std::size_t at = 13;
  // The top bit announces a global colour table, and the low three bits n give it 2 << n colours
  // of three bytes. With n = 3 that is 48 bytes, so the first block starts at 61.
  if (bytes[10] & 0x80) {
    at += 3u * (2u << (bytes[10] & 7));
  }
  while (at < bytes.size()) {
    std::uint8_t block = bytes[at];
    if (block == 0x3B) {
      summary.isComplete = true;
      return summary;
    }
    // An extension is its introducer, a label and then sub-blocks, so the chain starts two bytes
    // on. Label 0xF9 marks a graphic control extension.
    if (block == 0x21 && at + 1 < bytes.size()) {
      summary.controlExtensions += bytes[at + 1] == 0xF9 ? 1 : 0;
      at = skipSubBlocks(bytes, at + 2);
    } else if (block == 0x2C && at + 10 < bytes.size()) {
      ++summary.images;
      // The image descriptor takes ten bytes including its separator; its last byte may announce a
      // local colour table, sized like the global one.
      std::size_t next = at + 10;
      if (bytes[at + 9] & 0x80) {
        next += 3u * (2u << (bytes[at + 9] & 7));
      }
      // The extra byte skipped here is the LZW minimum code size, which stands before the image
      // data.
      at = skipSubBlocks(bytes, next + 1);
    } else {
      return summary;
    }
  }
  return summary;
}

TEST_F(ArtFilesTest, EveryGifIsOneOpaqueGif89aImage) {
  for (const std::string& name : gifNames) {
    GifSummary summary = summarise(readBytes(art_test::artPath(name)));
    EXPECT_TRUE(summary.isGif89a) << name;
    EXPECT_EQ(summary.images, 1) << name;
    EXPECT_EQ(summary.controlExtensions, 0) << name;
    // After an early stop, later blocks would have gone uncounted, so the two counts above prove
    // something only together with this check.
    EXPECT_TRUE(summary.isComplete) << name;
  }
}

std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return le16(b, at) | le16(b, at + 2) << 16;
}

TEST_F(ArtFilesTest, IconHoldsA32And16PixelImageOf16Colours) {
  std::vector<std::uint8_t> icon = readBytes(art_test::artPath("icon.ico"));
  // The header takes 6 bytes and the two directory entries 16 each, 38 in all; the fixed positions
  // read below need them.
  ASSERT_GE(icon.size(), 38u);
  EXPECT_EQ(le16(icon, 0), 0u);
  EXPECT_EQ(le16(icon, 2), 1u);
  ASSERT_EQ(le16(icon, 4), 2u);
  // The images have to follow the directory and each other without gaps: each offset must equal
  // the end of what came before, and the last end the file's size.
  std::size_t expectedOffset = 38;
  for (int entry = 0; entry < 2; ++entry) {
    std::size_t at = 6 + 16 * static_cast<std::size_t>(entry);
    int size = entry == 0 ? 32 : 16;
    SCOPED_TRACE(size);
    EXPECT_EQ(icon[at], size);
    EXPECT_EQ(icon[at + 1], size);
    EXPECT_EQ(icon[at + 2], 16);
    EXPECT_EQ(le16(icon, at + 4), 1u);
    EXPECT_EQ(le16(icon, at + 6), 4u);
    std::uint32_t length = le32(icon, at + 8);
    std::uint32_t offset = le32(icon, at + 12);
    EXPECT_EQ(offset, expectedOffset);
    ASSERT_LE(offset + length, icon.size());
    // Header, 16 colours, 4-bit rows and 1-bit mask rows, each row padded to four bytes.
    std::size_t colourRow = static_cast<std::size_t>((size * 4 + 31) / 32 * 4);
    // For size 16 a colour row takes 8 bytes and a mask row 2, padded to 4, so the length is 40 +
    // 64 + 12 * 16 = 296. For size 32 it is 40 + 64 + 20 * 32 = 744.
    std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
    EXPECT_EQ(length, 40 + 64 + (colourRow + maskRow) * static_cast<std::size_t>(size));
    EXPECT_EQ(le32(icon, offset), 40u);
    EXPECT_EQ(le32(icon, offset + 4), static_cast<std::uint32_t>(size));
    // The height in an icon's bitmap header counts the colour rows and the mask rows together,
    // hence twice the size.
    EXPECT_EQ(le32(icon, offset + 8), static_cast<std::uint32_t>(size * 2));
    EXPECT_EQ(le16(icon, offset + 14), 4u);
    std::size_t mask = offset + 40 + 64 + colourRow * static_cast<std::size_t>(size);
    int seeThrough = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        std::uint8_t bits = icon[mask + static_cast<std::size_t>(y) * maskRow + static_cast<std::size_t>(x / 8)];
        // The leftmost pixel is the highest bit: x = 10 reads the row's byte 1 shifted right by 5.
        // A set bit leaves the pixel transparent.
        seeThrough += (bits >> (7 - x % 8)) & 1;
      }
    }
    EXPECT_GT(seeThrough, 0);
    EXPECT_LT(seeThrough, size * size / 2) << "the picture covers most of the icon";
    expectedOffset = offset + length;
  }
  EXPECT_EQ(expectedOffset, icon.size());
}

}  // namespace
