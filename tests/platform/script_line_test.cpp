// Tests of the headless script's line parser: every command, its numbers and key names, and the
// mistakes a script writer makes.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/headless/script_line.h"

namespace {

using device::DeviceKey;
using device::parseScriptLine;
using device::ScriptLine;
using Kind = ScriptLine::Kind;

// Tables of script lines go through parseScriptLine, and each returned ScriptLine is compared with
// its row, the kind first because it decides which other fields matter. The first test holds
// accepted lines of each kind but Wheel, the second holds Wheel lines with their extra signed
// number, and the third holds rejected lines with a fragment of the message they must produce. The
// tests share no state, so a row can be added or moved freely.
TEST(ScriptLine, GoodLinesGiveTheirAction) {
  struct Case {
    const char* line;
    Kind kind;
    int x, y;
    DeviceKey key;
    int ms;
    // Compared with the path for Shot rows and with the text for all others, so a row with "" also
    // proves that no stray text was stored.
    const char* pathOrText;
  };
  // Blanks, tabs and a trailing carriage return only separate: "  tap\t239   319 \r" gives 239 and
  // 319. A '#' starts a comment only at the front of a line, so "/tmp/a#b.png" stays whole. Key
  // names ignore case, and a letter yields its capital's code. The choose and answer lines come
  // back as Command with their whole text, trimmed at the ends.
  const Case cases[] = {
      {"", Kind::Nothing, 0, 0, DeviceKey::None, 0, ""},
      {"   \t ", Kind::Nothing, 0, 0, DeviceKey::None, 0, ""},
      {"# tap 1 2", Kind::Nothing, 0, 0, DeviceKey::None, 0, ""},
      {"  # indented comment", Kind::Nothing, 0, 0, DeviceKey::None, 0, ""},
      {"\r", Kind::Nothing, 0, 0, DeviceKey::None, 0, ""},
      {"tap 10 20", Kind::Tap, 10, 20, DeviceKey::None, 0, ""},
      {"tap 0 0", Kind::Tap, 0, 0, DeviceKey::None, 0, ""},
      {"  tap\t239   319 \r", Kind::Tap, 239, 319, DeviceKey::None, 0, ""},
      {"key RETURN", Kind::Key, 0, 0, DeviceKey::Return, 0, ""},
      {"key return", Kind::Key, 0, 0, DeviceKey::Return, 0, ""},
      {"key LEFT", Kind::Key, 0, 0, DeviceKey::Left, 0, ""},
      {"key RIGHT", Kind::Key, 0, 0, DeviceKey::Right, 0, ""},
      {"key UP", Kind::Key, 0, 0, DeviceKey::Up, 0, ""},
      {"key DOWN", Kind::Key, 0, 0, DeviceKey::Down, 0, ""},
      {"key ESCAPE", Kind::Key, 0, 0, DeviceKey::Escape, 0, ""},
      {"key TAB", Kind::Key, 0, 0, DeviceKey::Tab, 0, ""},
      {"key F1", Kind::Key, 0, 0, DeviceKey::SoftLeft, 0, ""},
      {"key f2", Kind::Key, 0, 0, DeviceKey::SoftRight, 0, ""},
      {"key a", Kind::Key, 0, 0, static_cast<DeviceKey>('A'), 0, ""},
      {"key Z", Kind::Key, 0, 0, static_cast<DeviceKey>('Z'), 0, ""},
      {"key 7", Kind::Key, 0, 0, static_cast<DeviceKey>('7'), 0, ""},
      {"wait 0", Kind::Wait, 0, 0, DeviceKey::None, 0, ""},
      {"wait 5000", Kind::Wait, 0, 0, DeviceKey::None, 5000, ""},
      {"shot screen.png", Kind::Shot, 0, 0, DeviceKey::None, 0, "screen.png"},
      {"shot out/my screen.PNG  ", Kind::Shot, 0, 0, DeviceKey::None, 0, "out/my screen.PNG"},
      {"shot /tmp/a#b.png", Kind::Shot, 0, 0, DeviceKey::None, 0, "/tmp/a#b.png"},
      {"choose Game/Game file/Cablora01", Kind::Command, 0, 0, DeviceKey::None, 0, "choose Game/Game file/Cablora01"},
      {"  answer Yes \r", Kind::Command, 0, 0, DeviceKey::None, 0, "answer Yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptLine line = parseScriptLine(c.line);
    // A wrong kind ends the test at this row, and the parser's own message is printed to explain
    // an unexpected Error.
    ASSERT_EQ(line.kind, c.kind) << line.error;
    EXPECT_EQ(line.x, c.x);
    EXPECT_EQ(line.y, c.y);
    EXPECT_EQ(line.key, c.key);
    EXPECT_EQ(line.ms, c.ms);
    EXPECT_EQ(c.kind == Kind::Shot ? line.path : line.text, c.pathOrText);
  }
}

TEST(ScriptLine, WheelLinesGiveThePointAndTheSignedNotches) {
  struct Case {
    const char* line;
    int x, y, notches;
  };
  // Only the third number may be negative, and zero notches still make a Wheel line.
  const Case cases[] = {
      {"wheel 10 20 3", 10, 20, 3},
      {"wheel 0 0 -2", 0, 0, -2},
      {" wheel\t239 319 0 \r", 239, 319, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptLine line = parseScriptLine(c.line);
    ASSERT_EQ(line.kind, Kind::Wheel) << line.error;
    EXPECT_EQ(line.x, c.x);
    EXPECT_EQ(line.y, c.y);
    EXPECT_EQ(line.notches, c.notches);
  }
}

TEST(ScriptLine, MalformedLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* errorMentions;
  };
  // Numbers must be whole words of plain digits: "1s", "1.5" and "+1" fail, as does 99999999999,
  // which does not fit a 32-bit int. Command words, unlike key names, are case-sensitive, so "Tap
  // 1 2" is no command. A single bad key name is quoted back, while a missing or extra word gets
  // the usage example.
  const Case cases[] = {
      {"tap", "tap X Y"},
      {"tap 10", "tap X Y"},
      {"tap 10 20 30", "tap X Y"},
      {"tap -1 5", "tap X Y"},
      {"tap +1 5", "tap X Y"},
      {"tap 1.5 5", "tap X Y"},
      {"tap ten 5", "tap X Y"},
      {"tap 99999999999 5", "tap X Y"},
      {"wheel", "wheel X Y -2"},
      {"wheel 10 20", "wheel X Y -2"},
      {"wheel 10 20 1 2", "wheel X Y -2"},
      {"wheel -1 20 1", "wheel X Y -2"},
      {"wheel 10 20 +1", "wheel X Y -2"},
      {"wheel 10 20 --1", "wheel X Y -2"},
      {"wheel 10 20 -", "wheel X Y -2"},
      {"wheel 10 20 up", "wheel X Y -2"},
      {"key", "key RETURN"},
      {"key ENTER", "unknown key 'ENTER'"},
      {"key ab", "unknown key 'ab'"},
      {"key RETURN LEFT", "key RETURN"},
      {"key !", "unknown key '!'"},
      {"wait", "wait 500"},
      {"wait -5", "wait 500"},
      {"wait 1s", "wait 500"},
      {"wait 10 20", "wait 500"},
      {"shot", "shot screen.png"},
      {"shot screen.bmp", "shot screen.png"},
      {"Tap 1 2", "not a script command"},
      {"3 4", "not a script command"},
      {"choose-item x", "not a script command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptLine line = parseScriptLine(c.line);
    ASSERT_EQ(line.kind, Kind::Error);
    // Only a fragment has to match, so the wording around it can change without breaking these
    // rows.
    EXPECT_NE(line.error.find(c.errorMentions), std::string::npos) << line.error;
  }
}

}  // namespace
