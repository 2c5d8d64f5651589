// End-to-end tests of the installed game: `cmake --install` into a temporary folder (DESTDIR, prefix
// /usr), then the installed binary run headless from another working folder with a fresh home.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using support::ChildOutcome;
using support::ChildRun;
using support::runChild;

const std::set<std::string> shippedFiles = {"Cablora.pdb", "Cablora01.PDB", "Cablora02.pdb", "Cablora03.pdb",
                                            "more-puzzles.html"};

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Every file below a folder with its size and time of last change: what an install tree must keep.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> treeState(const fs::path& folder) {
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> state;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
    state[fs::relative(entry.path(), folder).string()] = {size, entry.last_write_time()};
  }
  return state;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
};

Picture decodePng(const fs::path& file) {
  Picture picture;
  int channels = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
  if (!data) return Picture{};
  picture.pixels.assign(data, data + picture.width * picture.height * 3);
  stbi_image_free(data);
  return picture;
}

// A progress file: the puzzle to resume and the solved puzzles.
std::string progressBytes(uint32_t savedIndex, const std::vector<uint32_t>& solved) {
  std::string bytes(40, '\0');
  bytes[1] = 1;  // the tag, 256
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<char>(savedIndex >> (8 * i));
  for (uint32_t index : solved) bytes[8 + index / 8] = static_cast<char>(bytes[8 + index / 8] | (0x80 >> (index % 8)));
  return bytes;
}

class InstalledGame : public ::testing::Test {
 protected:
  // One install for the whole suite: installing is the slow part.
  static void SetUpTestSuite() {
    root_ = std::make_unique<TempFolder>();
    chmod(root_->host().c_str(), 0755);  // an unprivileged run must reach the installed binary
    install_ = runChild({{CMAKE_COMMAND, "--install", CABLORA_BINARY_DIR, "--prefix", "/usr"},
                         "", {{"DESTDIR", root_->host() + "/stage"}}});
  }
  static void TearDownTestSuite() { root_.reset(); }

  void SetUp() override {
    ASSERT_EQ(install_.exitCode, 0) << install_.errors;
    chmod(home_.host().c_str(), 0755);
    chmod(run_.host().c_str(), 0755);
    chmod(work_.host().c_str(), 0755);
    before_ = treeState(prefix());
  }
  void TearDown() override { EXPECT_EQ(treeState(prefix()), before_) << "the install tree changed"; }

  static fs::path prefix() { return fs::path(root_->host()) / "stage" / "usr"; }
  static fs::path installedGame() { return prefix() / "games" / "cablora"; }
  fs::path dataHome() const { return fs::path(home_.host()) / "data"; }
  fs::path gameFolder() const { return dataHome() / "cablora"; }

  // The installed game with a script, run from its own empty working folder with HOME and
  // XDG_DATA_HOME in the fresh home.
  ChildOutcome play(const std::string& script, const std::vector<std::string>& options = {}, bool unprivileged = false,
                    const fs::path& executable = installedGame()) {
    run_.write("script.txt", script);
    ChildRun child{.arguments = {executable.string(), "--script", run_.host() + "/script.txt", "--log",
                                 run_.host() + "/log.jsonl"},
                   .workingFolder = work_.host(),
                   .environment = {{"HOME", home_.host()}, {"XDG_DATA_HOME", dataHome().string()}},
                   .unprivileged = unprivileged};
    child.arguments.insert(child.arguments.end(), options.begin(), options.end());
    return runChild(child);
  }
  std::string log() const { return run_.read("log.jsonl"); }

  TempFolder home_, work_, run_;

 private:
  static std::unique_ptr<TempFolder> root_;
  static ChildOutcome install_;
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> before_;
};

std::unique_ptr<TempFolder> InstalledGame::root_;
ChildOutcome InstalledGame::install_;

TEST_F(InstalledGame, TheFirstRunMakesTheFolderSeedsThePacksAndWritesNowhereElse) {
  const ChildOutcome outcome = play("shot first.png\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");

  std::set<std::string> expected = shippedFiles;
  expected.insert({"Cablora.sav", "cablora.cfg"});
  EXPECT_EQ(namesIn(gameFolder()), expected);
  for (const std::string& name : shippedFiles)
    EXPECT_EQ(contentsOf(gameFolder() / name), contentsOf(prefix() / "share" / "cablora" / name)) << name;
  EXPECT_EQ(namesIn(home_.host()), (std::set<std::string>{"data"}));
  EXPECT_EQ(namesIn(dataHome()), (std::set<std::string>{"cablora"}));
  EXPECT_TRUE(namesIn(work_.host()).empty());

  // The first frame is the one the game built in the tree draws with the same packs.
  const Picture installed = decodePng(fs::path(run_.host()) / "first.png");
  EXPECT_EQ(installed.width, 240);
  EXPECT_EQ(installed.height, 320);
  TempFolder reference;
  for (const std::string& name : shippedFiles) fs::copy_file(gameFolder() / name, fs::path(reference.host()) / name);
  ASSERT_EQ(play("shot built.png\n", {"--folder", reference.host()}, false, CABLORA_EXECUTABLE).exitCode, 0);
  EXPECT_TRUE(installed.pixels == decodePng(fs::path(run_.host()) / "built.png").pixels);
}

TEST_F(InstalledGame, ALaterRunKeepsThePlayersProgressAndBringsBackAMissingPack) {
  ASSERT_EQ(play("wait 10\n").exitCode, 0);
  const std::string progress = progressBytes(3, {0, 1, 2});
  writeFile(gameFolder() / "Cablora.sav", progress);
  writeFile(gameFolder() / "Cablora02.pdb", "the player's own file under a shipped name");
  fs::remove(gameFolder() / "Cablora03.pdb");

  const ChildOutcome outcome = play("wait 10\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // The game rewrites the progress file when it starts the saved puzzle: the same bytes show that
  // it started puzzle 4 with the three solved ones, and that nothing replaced the file.
  EXPECT_EQ(contentsOf(gameFolder() / "Cablora.sav"), progress);
  EXPECT_EQ(contentsOf(gameFolder() / "Cablora02.pdb"), "the player's own file under a shipped name");
  EXPECT_EQ(contentsOf(gameFolder() / "Cablora03.pdb"), contentsOf(prefix() / "share" / "cablora" / "Cablora03.pdb"));
}

TEST_F(InstalledGame, AFolderThatCannotBeMadeOrWrittenEndsWithCode2AndOneLine) {
  struct Case {
    std::string name;
    fs::path readOnly;  // made and then made read-only
    std::string message;
  };
  const Case cases[] = {
      {"read-only data home", dataHome(), "cannot create the game's folder " + gameFolder().string()},
      {"read-only game folder", gameFolder(), "cannot write in the game's folder " + gameFolder().string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(c.readOnly);
    chmod(dataHome().c_str(), 0755);
    chmod(c.readOnly.c_str(), 0555);
    const ChildOutcome outcome = play("wait 10\n", {}, true);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.errors, "cablora: " + c.message + ": Permission denied\n");
    EXPECT_TRUE(namesIn(gameFolder()).empty());
    chmod(c.readOnly.c_str(), 0755);
  }
}

TEST_F(InstalledGame, AFolderOptionIsTakenAsItIsWithoutSeeding) {
  TempFolder chosen;
  const ChildOutcome outcome = play("key RETURN\nwait 10\n", {"--folder", chosen.host()});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_NE(log().find("No data file!"), std::string::npos) << log();
  for (const std::string& name : namesIn(chosen.host())) EXPECT_EQ(shippedFiles.count(name), 0u) << name;
  EXPECT_FALSE(fs::exists(dataHome()));
}

}  // namespace
