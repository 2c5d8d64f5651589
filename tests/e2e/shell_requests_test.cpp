// End-to-end tests of the requests the game makes to the device's shell, on the headless device, which
// logs each request (its target and outcome) and opens nothing: "Download more..." names the shipped
// page, which the device finds in the program's folder or else in the shared data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/game_device.h"

namespace {

constexpr const char* kPageRequest =
    "{\"event\":\"shell execute\",\"target\":\"more-puzzles.html\",\"outcome\":\"logged\"}";

TEST(ShellRequests, DownloadMoreOpensTheShippedPageWhereverItLies) {
  struct Case {
    const char* where;
    bool isInProgramFolder;
  };
  for (Case c : {Case{"the program's folder, as seeding leaves it", true}, Case{"only the shared data folder", false}}) {
    SCOPED_TRACE(c.where);
    e2e::GameDevice game;
    game.writeDataFile("Plain.pdb", {e2e::oneTurnPuzzle(3, 3)});
    if (c.isInProgramFolder)
      std::filesystem::copy_file(CABLORA_SOURCE_DATA "/more-puzzles.html", game.folder() / "MORE-puzzles.html");
    ASSERT_EQ(game.run({"choose Game/Game file/Download more...", "shot after.png"}), 0) << game.errors();
    const std::vector<std::string> requests = game.events("shell execute");
    ASSERT_EQ(requests.size(), 1u) << game.log();
    EXPECT_EQ(requests[0], kPageRequest);
    // The game goes on: nothing else happened, no message.
    EXPECT_TRUE(game.events("message box shown").empty()) << game.log();
  }
}

}  // namespace
