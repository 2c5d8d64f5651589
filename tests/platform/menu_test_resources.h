// A small resource table for the menu tests: menu bars 101 and 102, menu 101 with a Game menu (with a
// "Game file" submenu) and a long Puzzle menu, a plain menu 103, and the buttons' texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/resources/resource_table.h"

namespace device::testing {

// Builds the resources as raw bytes and puts them in use for as long as the object lives. The
// table points into the object's own buffers, so it must outlive each lookup a test makes.
class MenuTestResources {
 public:
  // The Puzzle menu holds `puzzleCount` items "Puzzle 1".."Puzzle N" (ids 50000...): every third is
  // checked, and those from index `greyFrom` on are greyed.
  explicit MenuTestResources(int puzzleCount = 30, int greyFrom = 10) {
    // After the number and the count of two, each button takes seven words. The last is the
    // position of its popup in menu 101: 0 for Game, 1 for Puzzle.
    words(bar101_, {101, 2, 0xFFFE, 40001, 4, 0x18, 1025, 0, 0, 0xFFFE, 40002, 4, 0x18, 1026, 0, 1});
    // The button's command 2 is IDCANCEL, and the 0xFFFF in place of a popup position leaves it
    // without a menu.
    words(bar102_, {102, 1, 0xFFFE, 2, 4, 0x10, 1028, 0, 0xFFFF});
    buildMenu101(puzzleCount, greyFrom);
    words(menu103_, {0, 0});
    item(menu103_, 0x10, 0, u"Menu", false);
    item(menu103_, 0x80, 1, u"One", true);
    item(menu103_, 0x80, 2, u"Done", true);
    text(game_, u"Game");
    text(puzzle_, u"Puzzle");
    text(close_, u"Close");
    // Built only after the buffers are complete: an entry keeps a pointer to a buffer's bytes, and
    // a later push_back could move them.
    entries_ = {
        entry(10, 101, bar101_), entry(10, 102, bar102_), entry(4, 101, menu101_), entry(4, 103, menu103_),
        entry(6, 1025, game_),   entry(6, 1026, puzzle_), entry(6, 1028, close_),
    };
    useResourceTable(entries_.data(), entries_.size());
  }
  ~MenuTestResources() { useResourceTable(nullptr, 0); }
  // A copy's entries would still point into the first object's buffers, and its end would take the
  // table out of use.
  MenuTestResources(const MenuTestResources&) = delete;
  MenuTestResources& operator=(const MenuTestResources&) = delete;

 private:
  using Bytes = std::vector<uint8_t>;

  static void words(Bytes& bytes, std::initializer_list<int> values) {
    for (int value : values) {
      bytes.push_back(static_cast<uint8_t>(value & 0xFF));
      bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    }
  }
  // Adds no terminator: a string resource's length comes from its entry's size, and item writes
  // its own zero word.
  static void text(Bytes& bytes, const std::u16string& value) {
    for (char16_t c : value) words(bytes, {c});
  }
  // A popup has no command word, so hasId is false for it and the id is ignored.
  static void item(Bytes& bytes, int flags, int id, const std::u16string& label, bool hasId) {
    words(bytes, {flags});
    if (hasId) words(bytes, {id});
    text(bytes, label);
    words(bytes, {0});
  }
  static ResourceEntry entry(WORD type, WORD name, const Bytes& bytes) {
    return ResourceEntry{nullptr, type, nullptr, name, 0, bytes.data(), static_cast<DWORD>(bytes.size())};
  }

  void buildMenu101(int puzzleCount, int greyFrom) {
    Bytes& m = menu101_;
    words(m, {0, 0});
    item(m, 0x10, 0, u"Game", false);
    item(m, 0, 40006, u"About", true);
    item(m, 0, 40007, u"View score", true);
    item(m, 0, 0, u"", true);
    item(m, 0x10, 0, u"Game file", false);
    item(m, 0, 51001, u"Cablora", true);
    item(m, 0, 51002, u"Cablora01", true);
    item(m, MF_GRAYED, 51003, u"Locked", true);
    item(m, 0, 0, u"", true);
    // 0x80 ends the "Game file" submenu only; the next items belong to Game again until Exit ends
    // that.
    item(m, 0x80, 40009, u"Download more...", true);
    item(m, 0, 0, u"", true);
    item(m, 0x80, 40005, u"Exit", true);
    item(m, 0x90, 0, u"Puzzle", false);
    for (int i = 0; i < puzzleCount; ++i) {
      // The last puzzle must carry 0x80 to close the menu, so puzzleCount has to be at least 1.
      // With the defaults i = 8 is only checked, while i = 29 is checked, greyed and last.
      int flags = (i % 3 == 2 ? MF_CHECKED : 0) | (i >= greyFrom ? MF_GRAYED : 0) | (i + 1 == puzzleCount ? 0x80 : 0);
      std::u16string label = u"Puzzle ";
      for (char c : std::to_string(i + 1)) label += static_cast<char16_t>(c);
      item(m, flags, 50000 + i, label, true);
    }
  }

  Bytes bar101_, bar102_, menu101_, menu103_, game_, puzzle_, close_;
  std::vector<ResourceEntry> entries_;
};

}  // namespace device::testing
