// Tests of the resource compiler's script reader: statements, menus, words, files, icons, and the
// errors it reports with their line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "script_parser.h"
#include "support/temp_folder.h"

namespace {

// A folder for the scripts and the files they name, removed at the end.
class ScriptFolder : public support::TempFolder {
 public:
  // Writes the script into the temporary folder before compiling it, so a file that a script names
  // by a relative path has to be written to the same folder first. Each call reuses the name
  // test.rc.
  rc::ScriptResult compile(const std::string& script, bool strict = false) const {
    write("test.rc", script);
    return rc::compileScript(host("test.rc"), rc::ScriptOptions{strict});
  }
};

// Takes ints so that character literals and numbers can stand in one list; the cast keeps the low
// 8 bits, so 'A' becomes 65.
std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// Resources are checked by index because they come out in the order of their statements. The
// script also covers a comment line, hexadecimal numbers and a statement continued over a line
// end.
TEST(RcScript, CompilesEachKindOfStatement) {
  ScriptFolder folder;
  folder.write("page.html", "a\r\nb");
  rc::ScriptResult result = folder.compile(
      "# comment\n"
      "string 7 \"A\\n\\\"\"\n"
      "menu 0x10\n"
      "  popup \"P\"\n"
      "    item \"I\" 258\n"
      "    separator\n"
      "  end\n"
      "end\n"
      "words \"CEUX\" \"HI\" language 1033 1 \\\n"
      "  0xFFFE\n"
      "file HTML 3 \"page.html\"\n");
  // Both checks are ASSERTs because the code below indexes the list, and a failed compile could
  // leave it short.
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.resources.size(), 4u);

  const rc::CompiledResource& text = result.resources[0];
  EXPECT_EQ(text.type.id, rc::kTypeString);
  EXPECT_EQ(text.name.id, 7);
  // Text is stored as 16-bit units, low byte first, with no length or closing zero: the escapes
  // for newline and quote each become one unit, so three characters give 6 bytes.
  EXPECT_EQ(text.bytes, bytesOf({'A', 0, '\n', 0, '"', 0}));

  const rc::CompiledResource& menu = result.resources[1];
  EXPECT_EQ(menu.name.id, 16);
  // A popup entry has flags and text but no id, while an item has flags, id and text. 0x90 is the
  // popup flag 0x10 plus the last-entry flag 0x80. Id 258 is 0x0102, stored as 2, 1. The separator
  // is an entry with id 0 and empty text, and carries 0x80 because it ends its level.
  EXPECT_EQ(menu.bytes, bytesOf({0, 0, 0, 0,                    // header
                                 0x90, 0, 'P', 0, 0, 0,         // last popup "P"
                                 0, 0, 2, 1, 'I', 0, 0, 0,      // item 258 "I"
                                 0x80, 0, 0, 0, 0, 0}));        // last: separator

  const rc::CompiledResource& marker = result.resources[2];
  EXPECT_EQ(marker.type.text, "CEUX");
  EXPECT_EQ(marker.name.text, "HI");
  EXPECT_EQ(marker.language, 1033);
  // Each number becomes one 16-bit word, low byte first, so 0xFFFE is stored as FE, FF. The second
  // number comes from the continued line.
  EXPECT_EQ(marker.bytes, bytesOf({1, 0, 0xFE, 0xFF}));

  EXPECT_EQ(result.resources[3].type.id, rc::kTypeHtml);
  // The file's bytes are taken unchanged, with the carriage return kept.
  EXPECT_EQ(result.resources[3].bytes, bytesOf({'a', '\r', '\n', 'b'}));
}

TEST(RcScript, ReportsErrorsWithTheirLine) {
  struct Case {
    const char* script;
    const char* expected;  // the end of the error message, from the line number on
  };
  const Case cases[] = {
      {"string 1 \"a\"\nbogus 2\n", ":2: unknown statement: bogus"},
      {"string 70000 \"a\"\n", ":1: not a 16-bit number: 70000"},
      {"string 1 \"a\\q\"\n", ":1: unknown escape \\q"},
      {"string 1 \"open\n", ":1: text without its closing quote"},
      {"string 1 \"a\"\nstring 1 \"b\"\n", ":2: a resource of this type, name and language exists already"},
      {"\nmenu 1\n popup \"P\"\n  item \"I\" 1\n end\n", ":2: menu or popup without its end"},
      {"menu 1\n popup \"P\"\n end\nend\n", ":3: a menu level needs at least one item"},
      {"menu 1\n string 1 \"a\"\nend\n", ":2: inside a menu only popup, item, separator and end are allowed"},
      {"words RCDATA \"bad name\" 1\n", ":1: string names are A-Z, 0-9 and _"},
      {"words RCDATA 1 \\\n", ":1: the last line goes on past the end of the script"},
      {"string 1 \"\xC3\"\n", ":1: the text is not valid UTF-8"},
  };
  ScriptFolder folder;
  for (const Case& c : cases) {
    rc::ScriptResult result = folder.compile(c.script);
    // Only the end is compared, since what precedes the line number depends on the temporary
    // folder. An empty error fails here too.
    EXPECT_TRUE(result.error.ends_with(c.expected)) << c.script << " gave: " << result.error;
  }
}

TEST(RcScript, MissingFilesWarnOrFail) {
  ScriptFolder folder;
  const std::string script = "string 1 \"a\"\nfile \"GIF\" 101 \"art/none.gif\"\n";
  rc::ScriptResult lenient = folder.compile(script);
  EXPECT_EQ(lenient.error, "");
  EXPECT_EQ(lenient.resources.size(), 1u);
  ASSERT_EQ(lenient.warnings.size(), 1u);
  EXPECT_NE(lenient.warnings[0].find("art/none.gif"), std::string::npos);

  rc::ScriptResult strict = folder.compile(script, true);
  EXPECT_TRUE(strict.error.ends_with(":2: missing file art/none.gif")) << strict.error;
}

TEST(RcScript, SplitsIconsAndRefusesBrokenOnes) {
  ScriptFolder folder;
  // One 1x1 image of 4 bytes at offset 22.
  std::string icon("\0\0\1\0\1\0" "\1\1\0\0\1\0\x20\0" "\4\0\0\0" "\x16\0\0\0" "ABCD", 26);
  folder.write("good.ico", icon);
  rc::ScriptResult good = folder.compile("icon 101 \"good.ico\"\n");
  ASSERT_EQ(good.error, "");
  // An icon file becomes one resource per image, plus a group that lists them. The image gets id
  // 1, and the group comes after it.
  ASSERT_EQ(good.resources.size(), 2u);
  EXPECT_EQ(good.resources[0].type.id, rc::kTypeIcon);
  EXPECT_EQ(good.resources[0].name.id, 1);
  EXPECT_EQ(good.resources[0].bytes, bytesOf({'A', 'B', 'C', 'D'}));
  EXPECT_EQ(good.resources[1].type.id, rc::kTypeGroupIcon);
  // The 6-byte header is followed by one 14-byte entry. It matches the file's 16-byte entry except
  // at the end, where the 4-byte offset 22 gives way to the 2-byte image id 1.
  EXPECT_EQ(good.resources[1].bytes, bytesOf({0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0x20, 0, 4, 0, 0, 0, 1, 0}));

  // The entry promises 4 bytes from offset 22, so the file must have 26; with 25 the image runs
  // one byte past the end.
  folder.write("cut.ico", icon.substr(0, 25));
  EXPECT_NE(folder.compile("icon 101 \"cut.ico\"\n").error.find("lies outside the file"), std::string::npos);
  folder.write("not.ico", "GIF89a");
  EXPECT_NE(folder.compile("icon 101 \"not.ico\"\n").error.find("not an icon file"), std::string::npos);
}

}  // namespace
