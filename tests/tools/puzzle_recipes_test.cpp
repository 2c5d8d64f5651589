// Tests of the shipped puzzle packs: each recipe in data/recipes rebuilds its data file byte for
// byte, every shipped puzzle passes verification, and the tutorial puzzles teach what their pages
// say.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "board/board.h"
#include "files/game_file.h"
#include "tools/puzzles/pack_files.h"
#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"
#include "tools/puzzles/tile_graph.h"
#include "tools/puzzles/verification.h"

namespace puzzles {
namespace {

const std::filesystem::path kData = std::filesystem::path(CABLORA_SOURCE_DIR) / "data";

struct Shipped {
  const char* recipe;
  const char* file;
  bool wrap;
  bool limits;
  size_t count;  // as many puzzles as the README promises
};

const Shipped kShipped[] = {
    {"Cablora.txt", "Cablora.pdb", false, false, 150},
    {"Cablora01.txt", "Cablora01.PDB", true, true, 150},
    {"Cablora02.txt", "Cablora02.pdb", false, false, 255},
    {"Cablora03.txt", "Cablora03.pdb", true, true, 255},
};

Pack readShipped(const Shipped& s) {
  Pack pack;
  std::string error;
  EXPECT_TRUE(loadPackFile((kData / s.file).string(), pack, error)) << error;
  return pack;
}

TEST(PuzzleRecipes, RebuildEveryShippedFileByteForByte) {
  for (const Shipped& s : kShipped) {
    std::vector<uint8_t> text, shipped;
    std::string error;
    ASSERT_TRUE(readFileBytes((kData / "recipes" / s.recipe).string(), text, error)) << error;
    ASSERT_TRUE(readFileBytes((kData / s.file).string(), shipped, error)) << error;
    PackSource source;
    Pack pack;
    ASSERT_TRUE(parsePackText(std::string(text.begin(), text.end()), source, error)) << s.recipe << ": " << error;
    EXPECT_EQ(source.output, std::string("../") + s.file);
    ASSERT_TRUE(buildPack(source, pack, error)) << s.recipe << ": " << error;
    EXPECT_EQ(writePdb(pack), shipped) << s.recipe << " no longer gives " << s.file;
  }
}

TEST(PuzzleRecipes, EveryShippedPuzzlePassesVerification) {
  for (const Shipped& s : kShipped) {
    Pack pack = readShipped(s);
    EXPECT_EQ(pack.puzzles.size(), s.count) << s.file;
    for (size_t i = 0; i < pack.puzzles.size(); ++i) {
      const Puzzle& p = pack.puzzles[i];
      Verification v = verifyPuzzle(p);
      EXPECT_TRUE(v.ok()) << s.file << " puzzle " << i + 1 << ": " << v.describe();
      EXPECT_EQ(p.isWrapAround(), s.wrap) << s.file << " puzzle " << i + 1;
      EXPECT_EQ(p.turnLimit != 0, s.limits) << s.file << " puzzle " << i + 1;
    }
  }
}

// The game's own reader finds every puzzle in the shipped files, and none starts solved.
TEST(PuzzleRecipes, TheGameReadsEveryShippedPuzzle) {
  for (const Shipped& s : kShipped) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(readFileBytes((kData / s.file).string(), bytes, error)) << error;
    Pack pack = readShipped(s);
    GameFile file;
    file.data = bytes.data();  // lent for the test; taken back before the file is destroyed
    file.size = static_cast<uint32_t>(bytes.size());
    EXPECT_TRUE(file.isValid()) << s.file;
    EXPECT_EQ(file.puzzleCount(), pack.puzzles.size()) << s.file;
    for (uint32_t i = 0; i < file.puzzleCount(); ++i) {
      const PuzzleEntry* entry = file.puzzleEntry(i);
      ASSERT_NE(entry, nullptr) << s.file << " puzzle " << i + 1;
      EXPECT_EQ(std::memcmp(entry, toEntry(pack.puzzles[i]).data(), kEntrySize), 0);
      Board board;
      board.loadEntry(*entry);
      board.recomputePower();
      EXPECT_FALSE(board.isSolved()) << s.file << " puzzle " << i + 1;
    }
    file.data = nullptr;
    file.size = 0;
  }
}

// The tiles whose start differs from the unique solution.
std::vector<Tile> tilesToTurn(const Puzzle& puzzle) {
  SolveResult r = solvePuzzle(puzzle);
  EXPECT_EQ(r.verdict, Verdict::Unique);
  TileGraph start = buildTileGraph(puzzle);
  TileGraph solved = buildTileGraph(r.solution);
  std::vector<Tile> out;
  for (size_t t = 0; t < start.tiles.size(); ++t)
    if (start.tiles[t].start != solved.tiles[t].start) out.push_back(start.tiles[t]);
  return out;
}

TEST(PuzzleRecipes, TutorialPuzzlesTeachTheirPages) {
  for (const Shipped& s : {kShipped[0], kShipped[1]}) {
    Pack pack = readShipped(s);
    ASSERT_GE(pack.puzzles.size(), 4u);
    // Page 104: one computer turns to face its line.
    std::vector<Tile> turn = tilesToTurn(pack.puzzles[0]);
    ASSERT_EQ(turn.size(), 1u) << s.file;
    EXPECT_TRUE(turn[0].isComputer) << s.file;
    // Page 105: only cables need turning; they glow once connected.
    turn = tilesToTurn(pack.puzzles[1]);
    EXPECT_FALSE(turn.empty());
    for (const Tile& t : turn) EXPECT_TRUE(!t.isComputer && !t.isServer) << s.file;
    // Page 106: the server's outputs need turning, nothing else.
    turn = tilesToTurn(pack.puzzles[2]);
    ASSERT_EQ(turn.size(), 1u) << s.file;
    EXPECT_TRUE(turn[0].isServer) << s.file;
    // Page 107: a small real puzzle with several computers, all of it scrambled more than before.
    turn = tilesToTurn(pack.puzzles[3]);
    EXPECT_GE(turn.size(), 6u) << s.file;
    TileGraph graph = buildTileGraph(pack.puzzles[3]);
    int computers = 0;
    for (const Tile& t : graph.tiles) computers += t.isComputer;
    EXPECT_GE(computers, 3) << s.file;
    EXPECT_LE(graph.tiles.size(), 25u) << s.file;
  }
}

}  // namespace
}  // namespace puzzles
