// Tests of the path buffer's two edits, down to their edge cases, and of its capacity.
#include "files/path_buffer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

std::u16string textOf(const PathBuffer& path) { return std::u16string(path.chars, static_cast<size_t>(path.length)); }

PathBuffer pathOf(const char16_t* text) {
  PathBuffer path;
  path.assign(text);
  return path;
}

// Lets failures print the UTF-16 texts readably (all test texts are ASCII).
std::string ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// An edit of a path: the text before, what the edit is given, and the text it leaves.
struct EditCase {
  const char16_t* before;
  const char16_t* argument;
  const char16_t* after;
};

// Each edit returns the buffer itself and leaves its text terminated.
template <class Edit>
void expectEdits(std::span<const EditCase> cases, Edit edit) {
  for (const EditCase& c : cases) {
    PathBuffer path = pathOf(c.before);
    PathBuffer& result = edit(path, c.argument);
    EXPECT_EQ(&result, &path);
    EXPECT_EQ(ascii(textOf(path)), ascii(c.after)) << ascii(c.before);
    EXPECT_EQ(path.chars[path.length], u'\0') << ascii(c.before);
  }
}

TEST(PathBuffer, NewBufferIsEmpty) {
  PathBuffer path;
  EXPECT_EQ(path.length, 0);
  EXPECT_EQ(path.chars[0], u'\0');
  EXPECT_FALSE(path.hasOverflowed);
}

TEST(PathBuffer, ReplaceFileName) {
  // The argument is the new name; null removes the last element.
  const EditCase cases[] = {
      {u"\\dir\\game.exe", nullptr, u"\\dir"},
      {u"\\dir\\game.exe", u"Cablora", u"\\dir\\Cablora"},
      {u"\\game.exe", nullptr, u""},
      {u"\\game.exe", u"Cablora", u"\\Cablora"},
      {u"game.exe", nullptr, u""},
      {u"game.exe", u"Cablora", u"Cablora"},
      {u"", u"Cablora", u"Cablora"},
      {u"", nullptr, u""},
      {u"\\", u"x", u"\\x"},
      {u"\\dir\\", u"x", u"\\dir\\x"},
      {u"\\a\\b\\c.pdb", u"*.pdb", u"\\a\\b\\*.pdb"},
      {u"\\a\\b\\c.pdb", u"", u"\\a\\b\\"},
      {u"a\\b", nullptr, u"a"},
  };
  expectEdits(cases, [](PathBuffer& path, const char16_t* name) -> PathBuffer& { return path.replaceFileName(name); });
}

TEST(PathBuffer, ChangeExtension) {
  // The argument is the new extension; null removes the extension.
  const EditCase cases[] = {
      {u"\\dir\\Cablora.exe", u".pdb", u"\\dir\\Cablora.pdb"},
      {u"\\dir\\Cablora", u".pdb", u"\\dir\\Cablora.pdb"},
      {u"\\dir\\name", u"sav", u"\\dir\\name.sav"},
      {u"\\dir\\name", u".sav", u"\\dir\\name.sav"},
      {u"\\dir\\Cablora01.PDB", u".sav", u"\\dir\\Cablora01.sav"},
      {u"a.b.pdb", nullptr, u"a.b"},
      {u"name.tar.gz", nullptr, u"name.tar"},
      {u"\\dir.x\\name", nullptr, u"\\dir.x\\name"},
      {u"\\dir.x\\name", u".sav", u"\\dir.x\\name.sav"},
      {u"name", nullptr, u"name"},
      {u".hidden", u"sav", u".sav"},
      {u"\\dir\\.cfg", u".sav", u"\\dir\\.sav"},
      {u"", u".sav", u".sav"},
      {u"a.", u"b", u"a.b"},
  };
  expectEdits(cases,
              [](PathBuffer& path, const char16_t* extension) -> PathBuffer& { return path.changeExtension(extension); });
}

TEST(PathBuffer, ScansStartAtTheRealLengthOfAPlatformFilledText) {
  PathBuffer path;
  std::u16string text = u"\\Program Files\\Cablora\\Cablora.exe";
  for (size_t i = 0; i < text.size(); ++i) path.chars[i] = text[i];
  path.takeLength(static_cast<uint32_t>(text.size()));
  path.changeExtension(u".cfg");
  EXPECT_EQ(ascii(textOf(path)), "\\Program Files\\Cablora\\Cablora.cfg");
}

std::u16string folderOfLength(int length) {
  std::u16string text = u"\\";
  text.append(static_cast<size_t>(length - 1), u'd');
  return text;
}

TEST(PathBuffer, ResultsOfExactly259CharactersFit) {
  PathBuffer path = pathOf((folderOfLength(250) + u"\\game.exe").c_str());  // 259 characters
  ASSERT_FALSE(path.hasOverflowed);
  path.changeExtension(u".pdb");
  EXPECT_EQ(path.length, 259);
  EXPECT_FALSE(path.hasOverflowed);
  path.replaceFileName(u"Cablora1");
  EXPECT_EQ(path.length, 259);
  EXPECT_EQ(path.chars[259], u'\0');
}

TEST(PathBuffer, ResultsLongerThan259CharactersLeaveAnEmptyPathThatStaysEmpty) {
  std::u16string base = folderOfLength(250) + u"\\game.exe";
  struct Case {
    const char* what;
    void (*edit)(PathBuffer&);
  };
  const Case cases[] = {
      {"longer name", [](PathBuffer& p) { p.replaceFileName(u"Cablora01"); }},
      {"longer extension", [](PathBuffer& p) { p.changeExtension(u".pdbx"); }},
      {"extension added", [](PathBuffer& p) { p.replaceFileName(u"Cablora1").changeExtension(u"sav"); }},
  };
  for (const Case& c : cases) {
    PathBuffer path = pathOf(base.c_str());
    c.edit(path);
    EXPECT_TRUE(path.hasOverflowed) << c.what;
    EXPECT_EQ(path.length, 0) << c.what;
    EXPECT_EQ(path.chars[0], u'\0') << c.what;
    // Later edits keep it empty instead of building a relative name out of it.
    path.replaceFileName(u"x.pdb").changeExtension(u".sav");
    EXPECT_EQ(path.length, 0) << c.what;
    EXPECT_EQ(path.chars[0], u'\0') << c.what;
  }
  PathBuffer tooLong = pathOf(folderOfLength(260).c_str());
  EXPECT_TRUE(tooLong.hasOverflowed);
  EXPECT_EQ(tooLong.length, 0);
  tooLong.assign(u"\\ok");
  EXPECT_FALSE(tooLong.hasOverflowed);
  EXPECT_EQ(ascii(textOf(tooLong)), "\\ok");
}

TEST(PathBuffer, AppendAddsToTheEndOfTheText) {
  struct Case {
    const char16_t* before;
    const char16_t* added;
    const char16_t* after;
  };
  const Case cases[] = {
      {u"\\dir\\a.b", u".pdb", u"\\dir\\a.b.pdb"},
      {u"\\dir\\", u".pdb", u"\\dir\\.pdb"},
      {u"", u".pdb", u".pdb"},
      {u"\\dir", u"", u"\\dir"},
  };
  for (const Case& c : cases) {
    PathBuffer path = pathOf(c.before);
    path.append(c.added);
    EXPECT_EQ(ascii(textOf(path)), ascii(c.after)) << ascii(c.before);
    EXPECT_EQ(path.chars[path.length], u'\0') << ascii(c.before);
  }
}

TEST(PathBuffer, OnceOverflowedAppendsKeepThePathEmptyUntilANewTextIsAssigned) {
  // A program path that did not fit: the catalogue's data path built from it must stay empty, never
  // become ".pdb" alone.
  PathBuffer path = pathOf(folderOfLength(260).c_str());
  ASSERT_TRUE(path.hasOverflowed);
  path.replaceFileName(u"Cablora").append(u".pdb");
  EXPECT_TRUE(path.hasOverflowed);
  EXPECT_EQ(path.length, 0);
  EXPECT_EQ(path.chars[0], u'\0');

  PathBuffer full = pathOf((folderOfLength(255) + u"\\ab").c_str());  // 258 characters
  full.append(u".pdb");
  EXPECT_TRUE(full.hasOverflowed);
  full.append(u"x");
  EXPECT_TRUE(full.hasOverflowed);
  EXPECT_EQ(full.length, 0);
}

}  // namespace
