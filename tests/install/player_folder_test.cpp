// Tests of the per-user program folder: where it lies, how it is seeded, and where the shipped data is.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/player_folder.h"
#include "platform/services/shared_data_folder.h"
#include "support/temp_folder.h"

namespace {

using support::TempFolder;

TEST(PlayerFolderLocation, FollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::optional<std::string> folder;
  };
  // A relative XDG_DATA_HOME is passed over in favour of HOME, an absolute one needs no HOME, and
  // a trailing slash does not double: "/data/" gives "/data/cablora". With neither usable there is
  // no folder at all.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/cablora"},
      {"/data/", "/home/ann", "/data/cablora"},
      {nullptr, "/home/ann", "/home/ann/.local/share/cablora"},
      {"", "/home/ann", "/home/ann/.local/share/cablora"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/cablora"},
      {"/data", nullptr, "/data/cablora"},
      {nullptr, nullptr, std::nullopt},
      {"", "relative/home", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(device::playerFolderLocation(c.xdgDataHome, c.home), c.folder);
  }
}

// A shared folder as an install or the source tree holds it, with things that are not shipped data.
struct Shipped {
  TempFolder folder;
  // Two packs and the page are shipped data; one pack has its suffix in capitals, so matching must
  // ignore case. The rest are decoys that seeding must leave behind.
  Shipped() {
    folder.write("Alpha.pdb", "alpha pack");
    folder.write("Beta.PDB", "beta pack");
    folder.write("more-puzzles.html", "<p>more</p>");
    folder.write("notes.txt", "notes");
    folder.write("Alpha.sav", "progress left by a run in the tree");
    folder.write("cablora.cfg", "settings left by a run in the tree");
    folder.makeFolder("recipes");
    // A folder with a pack's suffix: the name alone must not make it a pack.
    folder.makeFolder("Folder.pdb");
  }
};

TEST(SeedPlayerFolder, CopiesOnlyTheShippedFilesThatAreMissing) {
  Shipped shipped;
  TempFolder player;
  // Differs from the shipped "Alpha.pdb" only in case, which must be enough for the pack to count
  // as present.
  player.write("ALPHA.PDB", "the player's own alpha");
  player.write("Beta.sav", "the player's progress");
  std::string error;
  ASSERT_TRUE(device::seedPlayerFolder(player.host(), shipped.folder.host(), error)) << error;
  // The player starts with two names and gains two, "Beta.PDB" and the page. Comparing the whole
  // set also catches a second "Alpha.pdb" beside "ALPHA.PDB" and any decoy that was copied.
  EXPECT_EQ(player.names(), (std::set<std::string>{"ALPHA.PDB", "Beta.PDB", "Beta.sav", "more-puzzles.html"}));
  EXPECT_EQ(player.read("ALPHA.PDB"), "the player's own alpha");
  EXPECT_EQ(player.read("Beta.PDB"), "beta pack");
  EXPECT_EQ(player.read("Beta.sav"), "the player's progress");
  EXPECT_EQ(player.read("more-puzzles.html"), "<p>more</p>");
}

TEST(SeedPlayerFolder, NeverReplacesAFileOnALaterRun) {
  Shipped shipped;
  TempFolder player;
  std::string error;
  ASSERT_TRUE(device::seedPlayerFolder(player.host(), shipped.folder.host(), error)) << error;
  // Between the two seedings one pack is changed and the other removed, so the second call must
  // tell a file that differs from one that is missing.
  player.write("Beta.PDB", "changed by the player");
  std::filesystem::remove(player.host() + "/Alpha.pdb");
  ASSERT_TRUE(device::seedPlayerFolder(player.host(), shipped.folder.host(), error)) << error;
  EXPECT_EQ(player.read("Beta.PDB"), "changed by the player");
  EXPECT_EQ(player.read("Alpha.pdb"), "alpha pack") << "a pack the player lacks comes back";
}

// The page about more puzzles is ours, not the player's: every start brings the shipped one, under
// the name it already has in the folder.
TEST(SeedPlayerFolder, ThePageFollowsTheShippedOneAtEveryStart) {
  for (const std::string name : {"more-puzzles.html", "More-Puzzles.HTML"}) {
    SCOPED_TRACE(name);
    Shipped shipped;
    TempFolder player;
    player.write(name, "<p>an older page</p>");
    std::string error;
    ASSERT_TRUE(device::seedPlayerFolder(player.host(), shipped.folder.host(), error)) << error;
    EXPECT_EQ(player.read(name), "<p>more</p>");
    // A page written under the shipped spelling beside "More-Puzzles.HTML" would show up here as a
    // fourth name on a file system that tells case apart.
    EXPECT_EQ(player.names(), (std::set<std::string>{"Alpha.pdb", "Beta.PDB", name}));
  }
}

// Only a file counts as a shipped pack being there. Anything else under its name in any case keeps
// the pack out (the device could not tell two such names apart), stays as it is, and is named on
// stderr with what to do; a link to a file is a file.
TEST(SeedPlayerFolder, SomethingElseThanAFileInThePlaceOfAPackIsNamedAndKept) {
  struct Case {
    const char* name;
    // Puts the obstacle into the player's folder under the given name before seeding.
    void (*make)(const TempFolder& folder, const std::string& name);
    // Whether seeding must report the obstacle on stderr.
    bool isSaid;
  };
  // The links named "gone" lead nowhere. In the third row such a link has exactly the pack's own
  // spelling, so a plain test for existence, which follows links, would take the place for free.
  // The last row's link leads to a real file and so stands for the pack.
  const Case cases[] = {
      {"alpha.PDB", [](const TempFolder& f, const std::string& n) { f.makeFolder(n); }, true},
      {"ALPHA.pdb", [](const TempFolder& f, const std::string& n) { std::filesystem::create_symlink("gone", f.host() + "/" + n); }, true},
      {"Alpha.pdb", [](const TempFolder& f, const std::string& n) { std::filesystem::create_symlink("gone", f.host() + "/" + n); }, true},
      {"alpha.pdb", [](const TempFolder& f, const std::string& n) { f.write("mine", "x"); std::filesystem::create_symlink("mine", f.host() + "/" + n); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shipped shipped;
    TempFolder player;
    c.make(player, c.name);
    // Taken after the obstacle is made, so it holds whatever the row planted, including the "mine"
    // file that the last row's link points to.
    const std::set<std::string> before = player.names();
    std::string error;
    ::testing::internal::CaptureStderr();
    // An obstacle is no failure: seeding still succeeds and goes on to the other files.
    ASSERT_TRUE(device::seedPlayerFolder(player.host(), shipped.folder.host(), error)) << error;
    const std::string said = ::testing::internal::GetCapturedStderr();
    // For the first row this gives "alpha.PDB", "Beta.PDB" and "more-puzzles.html": the obstacle
    // stays and no "Alpha.pdb" joins it.
    std::set<std::string> expected = before;
    expected.insert({"Beta.PDB", "more-puzzles.html"});
    EXPECT_EQ(player.names(), expected);
    if (c.isSaid) {
      // The message carries both spellings, the shipped pack's and that of the thing found,
      // because they can differ in case.
      EXPECT_NE(said.find("Alpha.pdb is not copied into " + player.host() + ": " + c.name + " is in the way"),
                std::string::npos) << said;
      EXPECT_NE(said.find("move or rename it"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
}

TEST(SeedPlayerFolder, ANoSharedFolderSeedsNothing) {
  TempFolder player;
  std::string error;
  EXPECT_TRUE(device::seedPlayerFolder(player.host(), "", error));
  EXPECT_TRUE(player.names().empty());
}

TEST(SharedDataFolder, IsTheSourceTreesDataForABuildTreeExecutable) {
  // The function takes no argument, so the expected path comes from the source folder compiled
  // into the test.
  EXPECT_EQ(device::sharedDataFolder(), std::string(CABLORA_SOURCE_DIR) + "/data");
}

// Runs preparePlayerFolder with XDG_DATA_HOME set for the call, and HOME restored afterwards.
class PreparePlayerFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before prepare changes the variable; saved_ stays nullopt when it was not set, which
    // TearDown must tell apart from a set value.
    if (const char* value = std::getenv("XDG_DATA_HOME")) saved_ = value;
  }
  // GoogleTest calls this even when an ASSERT ended the test early, so later tests in the same
  // process find the variable as it was.
  void TearDown() override {
    if (saved_) setenv("XDG_DATA_HOME", saved_->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }
  std::optional<std::string> prepare(const std::string& xdgDataHome, std::string& error) {
    // preparePlayerFolder is given no location, so the test steers it through this process's own
    // environment. The value stays in place until TearDown.
    setenv("XDG_DATA_HOME", xdgDataHome.c_str(), 1);
    return device::preparePlayerFolder(error);
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(PreparePlayerFolder, CreatesTheFolderAndSeedsTheShippedPacks) {
  TempFolder data;
  std::string error;
  // Neither "new" nor "data" exists yet, so the missing parents have to be made along with
  // "cablora".
  const std::optional<std::string> folder = prepare(data.host() + "/new/data", error);
  ASSERT_TRUE(folder) << error;
  EXPECT_EQ(*folder, data.host() + "/new/data/cablora");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(*folder)) names.insert(entry.path().filename().string());
  // These are the packs of the source tree's data folder, so adding or renaming a shipped pack
  // means changing this list too.
  EXPECT_EQ(names, (std::set<std::string>{"Cablora.pdb", "Cablora01.PDB", "Cablora02.pdb", "Cablora03.pdb",
                                          "more-puzzles.html"}));
}

TEST_F(PreparePlayerFolder, AFolderThatCannotBeMadeIsOneSentenceNamingIt) {
  TempFolder data;
  // A regular file in the path makes creating a folder below it fail for root as well, so this
  // test needs no skip.
  data.write("file", "a file where a folder should be");
  std::string error;
  EXPECT_FALSE(prepare(data.host() + "/file", error));
  // Searching backwards from position 0 can match only at the start, so this checks a prefix. The
  // system's reason after the colon is left open.
  EXPECT_EQ(error.rfind("cannot create the game's folder " + data.host() + "/file/cablora: ", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(PreparePlayerFolder, AFolderThatCannotBeWrittenIsRefused) {
  // Root may write whatever the mode bits say, so the refusal could not be brought about.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the installed-game test covers it";
  TempFolder data;
  // The folder is made beforehand so that creating it is not what fails, and the check for writing
  // is reached.
  data.makeFolder("cablora");
  chmod((data.host() + "/cablora").c_str(), 0555);
  std::string error;
  EXPECT_FALSE(prepare(data.host(), error));
  EXPECT_EQ(error.rfind("cannot write in the game's folder " + data.host() + "/cablora: ", 0), 0u) << error;
  chmod((data.host() + "/cablora").c_str(), 0755);
}

}  // namespace
