// End-to-end tests of the one-copy channel against another user on the same host: root's copy of the
// real game never takes a copy of user nobody's (or a folder nobody planted) for its own, and leaves
// nothing of the channel outside its private folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using support::TempFolder;

constexpr uid_t kNobody = 65534;
constexpr const char* kMainWindowCreated = "\"event\":\"window created\",\"class\":\"{5A7C2E90-3B41-4F6D-8E12-9C0B7D4A6F35}\"";

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A host where root and nobody share a temporary folder (sticky, open to all, as /tmp is) and a game
// folder; both run without XDG_RUNTIME_DIR, as services and `su` shells do.
class OtherUsers : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run a copy as nobody";
    chmod(root_.host().c_str(), 0755);
    for (const char* name : {"tmp", "game", "nobody"}) fs::create_directory(path(name));
    chmod(path("tmp").c_str(), 01777);
    fs::copy_file(fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora.pdb", path("game") / "Cablora.pdb");
    for (const char* name : {"game", "game/Cablora.pdb", "nobody"})
      if (chown(path(name).c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "cannot hand a folder to nobody";
    support::ChildRun version = run({CABLORA_EXECUTABLE, "--version"});
    version.unprivileged = true;
    if (support::runChild(version).exitCode != 0)
      GTEST_SKIP() << "the build cannot be read or run by nobody here";
  }

  fs::path path(const std::string& name) const { return fs::path(root_.host()) / name; }

  support::ChildRun run(std::vector<std::string> arguments) const {
    return {std::move(arguments), "", {{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", path("tmp").string()}}};
  }

  // Root's copy on the game folder, with an empty script: it plays (makes its window) and ends.
  support::ChildOutcome runRootsCopy() const {
    std::ofstream(path("script.txt")).flush();
    return support::runChild(run({CABLORA_EXECUTABLE, "--folder", path("game").string(), "--script",
                                       path("script.txt").string(), "--log", path("root.jsonl").string()}));
  }

  std::set<std::string> namesIn(const std::string& name) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path(name))) names.insert(entry.path().filename().string());
    return names;
  }

 private:
  TempFolder root_;
};

// Nobody's copy runs first on the same folder and would answer any question with yes; root's copy
// must not ask it, and plays.
TEST_F(OtherUsers, ACopyOfAnotherUsersIsNeverAskedOrObeyed) {
  const fs::path fifo = path("nobody") / "script.pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(chown(fifo.c_str(), kNobody, kNobody), 0);
  const int scriptFd = open(fifo.c_str(), O_RDWR | O_CLOEXEC);  // held open: nobody's copy waits for lines
  support::ChildRun others = run({CABLORA_EXECUTABLE, "--folder", path("game").string(), "--script", fifo.string(),
                                       "--log", (path("nobody") / "log.jsonl").string()});
  others.unprivileged = true;
  support::ChildOutcome othersOutcome;
  std::thread nobodysCopy([&] { othersOutcome = support::runChild(others); });
  for (int step = 0; step < 3000 && contentsOf(path("nobody") / "log.jsonl").find(kMainWindowCreated) == std::string::npos; ++step)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  const support::ChildOutcome outcome = runRootsCopy();
  close(scriptFd);
  nobodysCopy.join();
  ASSERT_NE(contentsOf(path("nobody") / "log.jsonl").find(kMainWindowCreated), std::string::npos) << othersOutcome.errors;
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_NE(contentsOf(path("root.jsonl")).find(kMainWindowCreated), std::string::npos) << "root's copy deferred to nobody's";
  EXPECT_EQ(othersOutcome.exitCode, 0) << othersOutcome.errors;
}

// A folder in root's place that is not root's own private one is never used: root's copy says so in
// one line and plays without looking for other copies.
TEST_F(OtherUsers, APlantedFolderForTheChannelIsRefusedWithOneLine) {
  struct Case {
    const char* what;
    void (*plant)(const fs::path& place, const fs::path& elsewhere);
  };
  const Case cases[] = {
      {"nobody's folder", [](const fs::path& place, const fs::path&) {
         mkdir(place.c_str(), 0700);
         static_cast<void>(chown(place.c_str(), kNobody, kNobody));
       }},
      {"a link to a private folder", [](const fs::path& place, const fs::path& elsewhere) {
         mkdir(elsewhere.c_str(), 0700);
         fs::create_symlink(elsewhere, place);
       }},
      {"a folder open to all", [](const fs::path& place, const fs::path&) {
         mkdir(place.c_str(), 0700);
         chmod(place.c_str(), 0777);
       }},
  };
  const fs::path place = path("tmp") / ("cablora-" + std::to_string(geteuid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(place);
    fs::remove_all(path("elsewhere"));
    c.plant(place, path("elsewhere"));
    const support::ChildOutcome outcome = runRootsCopy();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "cablora: not looking for other copies: " + place.string() +
                                  " is not a folder of this user's with mode 0700\n");
    EXPECT_NE(contentsOf(path("root.jsonl")).find(kMainWindowCreated), std::string::npos);
    EXPECT_TRUE(fs::is_empty(fs::is_symlink(place) ? path("elsewhere") : place));
  }
}

// The channel's socket and lock live in the private folder and the socket goes with the run.
TEST_F(OtherUsers, NothingOfTheChannelOutlivesTheRunOutsideThePrivateFolder) {
  const support::ChildOutcome outcome = runRootsCopy();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  const std::string own = "cablora-" + std::to_string(geteuid());
  EXPECT_EQ(namesIn("tmp"), std::set<std::string>{own});
  EXPECT_EQ(namesIn("tmp/" + own), std::set<std::string>{});
  struct stat info {};
  ASSERT_EQ(lstat(path("tmp/" + own).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
}

}  // namespace
