// Tests of the device's files and folder searches on a real temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/device/device.h"
#include "platform/services/program_path.h"
#include "platform/services/utf8.h"
#include "support/temp_folder.h"

namespace {

using support::TempFolder;

// Gives INVALID_HANDLE_VALUE on failure; otherwise the caller owns the handle and must close it.
HANDLE openForReading(const std::u16string& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}
HANDLE createForWriting(const std::u16string& path) {
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
}

// Reads in one call as many bytes as the file is long, then trims to the count really read. The
// handle must be open and still at the start of the file: a failed GetFileSize gives 0xFFFFFFFF,
// which would be taken as a length.
std::string readAll(HANDLE file) {
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD count = 0;
  EXPECT_TRUE(ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr));
  bytes.resize(count);
  return bytes;
}

// A short write counts as a failure, even when WriteFile itself reports success.
bool writeAll(HANDLE file, const std::string& bytes) {
  DWORD count = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
}

TEST(Files, OpenFindsTheFileWhateverTheCaseOfEveryElement) {
  TempFolder folder;
  folder.makeFolder("Games");
  folder.write("Games/Cablora01.PDB", "puzzles");
  for (const char16_t* name : {u"Games\\Cablora01.PDB", u"games\\cablora01.pdb", u"GAMES\\CABLORA01.pdb"}) {
    HANDLE file = openForReading(folder.device(name));
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(readAll(file), "puzzles");
    EXPECT_TRUE(CloseHandle(file));
  }
}

TEST(Files, OpenExistingOfAMissingFileOrFolderFails) {
  TempFolder folder;
  EXPECT_EQ(openForReading(folder.device(u"missing.pdb")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(openForReading(folder.device(u"missing\\a.pdb")), INVALID_HANDLE_VALUE);
  // A failed open must not leave an empty file or the missing folder behind.
  EXPECT_TRUE(folder.names().empty());
}

TEST(Files, CreateAlwaysReplacesTheCaseVariantInsteadOfAddingAFile) {
  TempFolder folder;
  // The old content is longer than the ten new bytes, so a file that was overwritten but not
  // emptied first would show a tail of x.
  folder.write("cablora01.SAV", std::string(100, 'x'));
  HANDLE file = createForWriting(folder.device(u"Cablora01.sav"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(file, "0123456789"));
  EXPECT_TRUE(CloseHandle(file));
  // The existing file keeps its own spelling; a second entry here would mean the given name was
  // used to create another file.
  EXPECT_EQ(folder.names(), std::set<std::string>{"cablora01.SAV"});
  EXPECT_EQ(folder.read("cablora01.SAV"), "0123456789");
}

TEST(Files, CreateAlwaysGivesANewFileTheNameAsGiven) {
  TempFolder folder;
  HANDLE file = createForWriting(folder.device(u"Cablora.cfg"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(file, "abc"));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder.names(), std::set<std::string>{"Cablora.cfg"});
  EXPECT_EQ(folder.read("Cablora.cfg"), "abc");
}

TEST(Files, CreateAlwaysInAMissingFolderFails) {
  TempFolder folder;
  // Only the last element may be new: creating a file does not create the folders above it.
  EXPECT_EQ(createForWriting(folder.device(u"missing\\a.sav")), INVALID_HANDLE_VALUE);
}

TEST(Files, ReadsStopAtTheEndOfTheFileWithSuccess) {
  TempFolder folder;
  folder.write("six.bin", "ABCDEF");
  HANDLE file = openForReading(folder.device(u"six.bin"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Starts at a value other than zero, so the zero checked below must have been written by the
  // call.
  DWORD high = 7;
  EXPECT_EQ(GetFileSize(file, &high), 6u);
  EXPECT_EQ(high, 0u);
  char buffer[4] = {};
  DWORD count = 99;
  struct Step {
    DWORD expected;
    std::string bytes;
  };
  // Six bytes read four at a time come as 4, 2 and 0. The end of the file is a successful read
  // with a count of zero, not an error.
  for (const Step& step : {Step{4, "ABCD"}, Step{2, "EF"}, Step{0, ""}}) {
    EXPECT_TRUE(ReadFile(file, buffer, 4, &count, nullptr));
    EXPECT_EQ(count, step.expected);
    EXPECT_EQ(std::string(buffer, count), step.bytes);
  }
  EXPECT_TRUE(CloseHandle(file));
}

TEST(Files, AHandleDoesOnlyWhatItWasOpenedFor) {
  TempFolder folder;
  folder.write("a.bin", "data");
  HANDLE reader = openForReading(folder.device(u"a.bin"));
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  // The count starts at 5 to show that a refused write sets it to zero.
  DWORD count = 5;
  EXPECT_FALSE(WriteFile(reader, "x", 1, &count, nullptr));
  EXPECT_EQ(count, 0u);
  EXPECT_TRUE(CloseHandle(reader));

  HANDLE writer = createForWriting(folder.device(u"b.bin"));
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  char byte = 0;
  EXPECT_FALSE(ReadFile(writer, &byte, 1, &count, nullptr));
  EXPECT_TRUE(CloseHandle(writer));
}

TEST(Files, RefusedPathsOpenNothing) {
  TempFolder folder;
  folder.write("a.pdb", "x");
  folder.makeFolder("dir.pdb");
  struct Case {
    std::u16string path;
    const char* why;
  };
  // The wildcards would match a.pdb and the folder dir.pdb exists, so these are refused for what
  // they are and not because nothing is there.
  const Case cases[] = {
      {u"a.pdb", "not absolute"},
      {folder.device(u"*.pdb"), "a wildcard"},
      {folder.device(u"a.pd?"), "a wildcard"},
      {folder.device(u"dir.pdb"), "a folder"},
      {u"", "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(openForReading(c.path), INVALID_HANDLE_VALUE) << c.why;
  EXPECT_EQ(CreateFileW(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  // The path is the good one of an existing file, so only the unknown disposition 99 can be the
  // reason for the refusal.
  EXPECT_EQ(CreateFileW(folder.device(u"a.pdb").c_str(), GENERIC_READ, 0, nullptr, 99, 0, nullptr), INVALID_HANDLE_VALUE);
}

TEST(Files, StaleAndForgedHandlesFail) {
  TempFolder folder;
  folder.write("a.bin", "data");
  HANDLE file = openForReading(folder.device(u"a.bin"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(file));
  HANDLE reopened = openForReading(folder.device(u"a.bin"));  // likely reuses the slot
  char buffer[4];
  DWORD count = 0;
  // The closed handle must stay refused even if its slot now holds the reopened file; otherwise an
  // old handle would act on a file it never opened.
  for (HANDLE bad : {file, HANDLE(nullptr), INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(uintptr_t{0x1FFF0001})}) {
    EXPECT_FALSE(ReadFile(bad, buffer, 4, &count, nullptr));
    EXPECT_FALSE(WriteFile(bad, buffer, 4, &count, nullptr));
    EXPECT_EQ(GetFileSize(bad, nullptr), INVALID_FILE_SIZE);
    EXPECT_FALSE(CloseHandle(bad));
    EXPECT_FALSE(FindClose(bad));
  }
  EXPECT_FALSE(FindClose(reopened)) << "a file handle is no search handle";
  // Success here also shows that the refused FindClose left the file open.
  EXPECT_TRUE(CloseHandle(reopened));
}

// Collects the names in the order the search gives them. FindFirstFileW already delivers the first
// result, hence the do loop. Attributes, when wanted, are appended in step with the names. An
// empty result means the search never started, and then there is no handle to close.
std::vector<std::u16string> findAll(const std::u16string& pattern, std::vector<DWORD>* attributes = nullptr) {
  std::vector<std::u16string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
    if (attributes) attributes->push_back(found.dwFileAttributes);
  } while (FindNextFileW(search, &found));
  EXPECT_TRUE(FindClose(search));
  EXPECT_FALSE(FindClose(search)) << "a closed search is stale";
  return names;
}

TEST(FolderSearch, FindsEveryMatchingNameWhateverItsCaseFoldersIncluded) {
  TempFolder folder;
  folder.write("Cablora01.PDB", "1234");
  folder.write("Cablora.pdb", "12");
  folder.write("notes.txt", "");
  folder.write("a.pdbx", "");
  folder.makeFolder("old.pdb");
  std::vector<DWORD> attributes;
  // The result is sorted, whatever order the files were made in: "Cablora.pdb" comes before
  // "Cablora01.PDB" because '.' (0x2E) is below '0' (0x30). "a.pdbx" is left out because the
  // pattern must match the whole name.
  EXPECT_EQ(findAll(folder.device(u"*.pdb"), &attributes),
            (std::vector<std::u16string>{u"Cablora.pdb", u"Cablora01.PDB", u"old.pdb"}));
  EXPECT_EQ(attributes, (std::vector<DWORD>{FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_DIRECTORY}));
}

TEST(FolderSearch, ReportsSizesAndNeverTheDotEntries) {
  TempFolder folder;
  folder.write("five.bin", "12345");
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(folder.device(u"*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_EQ(std::u16string(found.cFileName), u"five.bin");
  EXPECT_EQ(found.nFileSizeLow, 5u);
  EXPECT_EQ(found.nFileSizeHigh, 0u);
  // File times count 100 ns steps from 1601, so the high half passes zero after about seven
  // minutes of that year; zero would mean the time was not filled in.
  EXPECT_NE(found.ftLastWriteTime.dwHighDateTime, 0u);
  // With one file in the folder, a second result could only be a dot entry.
  EXPECT_FALSE(FindNextFileW(search, &found));
  EXPECT_TRUE(FindClose(search));
}

TEST(FolderSearch, NothingFoundGivesNoHandle) {
  TempFolder folder;
  folder.write("a.txt", "");
  WIN32_FIND_DATAW found{};
  EXPECT_EQ(FindFirstFileW(folder.device(u"*.pdb").c_str(), &found), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFileW(folder.device(u"missing\\*.pdb").c_str(), &found), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFileW(u"*.pdb", &found), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFileW(nullptr, &found), INVALID_HANDLE_VALUE);
}

TEST(FolderSearch, TheFolderElementsAreFoundWhateverTheirCase) {
  TempFolder folder;
  folder.makeFolder("Data");
  folder.write("Data/x.PDB", "");
  // The name found comes without its folder, spelled as on disk.
  EXPECT_EQ(findAll(folder.device(u"DATA\\*.pdb")), std::vector<std::u16string>{u"x.PDB"});
}

TEST(FolderSearch, ARootPatternSearchesTheRoot) {
  std::vector<DWORD> attributes;
  // The pattern has no folder element before it, and the question mark stands for one character.
  // The host's root must hold "tmp" and no other name that fits.
  std::vector<std::u16string> names = findAll(u"\\tm?", &attributes);
  ASSERT_EQ(names, std::vector<std::u16string>{u"tmp"});
  EXPECT_EQ(attributes[0], FILE_ATTRIBUTE_DIRECTORY);
}

TEST(FolderSearch, AStaleSearchFindsNothing) {
  TempFolder folder;
  folder.write("a.pdb", "");
  folder.write("b.pdb", "");
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(folder.device(u"*.pdb").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(CloseHandle(search)) << "a search handle is no file handle";
  EXPECT_TRUE(FindClose(search));
  // b.pdb was not yet delivered, so the failure comes from the closed handle and not from reaching
  // the end.
  EXPECT_FALSE(FindNextFileW(search, &found));
}

class ProgramPath : public ::testing::Test {
 protected:
  // The program folder and name belong to the device and would outlast the test; removing the
  // device brings the defaults back for the next one.
  void TearDown() override { device::removeDevice(); }
};

TEST_F(ProgramPath, IsTheExecutableByDefault) {
  WCHAR path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::u16string text(path, length);
  EXPECT_EQ(text[0], u'\\');
  // The folder depends on where the build put the program, so only the last element is checked. It
  // is the test executable's name and must change along with it.
  EXPECT_TRUE(text.ends_with(u"\\platform_files_test")) << device::utf8FromUtf16(text);
}

TEST_F(ProgramPath, FollowsTheFolderAndNameTheDeviceWasGiven) {
  TempFolder folder;
  device::setProgramFolder(folder.host());
  device::setProgramName("Cablora.exe");
  WCHAR path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  EXPECT_EQ(std::u16string(path, length), folder.device(u"Cablora.exe"));
  // The returned length leaves out the terminator, which stands right after it.
  EXPECT_EQ(path[length], u'\0');
}

TEST_F(ProgramPath, APathThatDoesNotFitIsCutAndReportedAsTheCapacity) {
  struct Case {
    std::string folder, name;
    DWORD capacity;
    DWORD result;
    std::u16string text;
  };
  // The capacity includes the terminator: with 8, "\dir\game.exe" keeps seven characters,
  // "\dir\ga". A result equal to the capacity means cut; a whole path returns less, as 8 of 9
  // does. A root folder adds no second separator.
  const Case cases[] = {
      {"/dir", "game.exe", 8, 8, u"\\dir\\ga"},
      {"/", "game.exe", 8, 8, u"\\game.e"},
      {"/d", "g.exe", 9, 8, u"\\d\\g.exe"},  // eight characters and the terminator: a whole path
      {"/d", "g.exe", 8, 8, u"\\d\\g.ex"},   // one short: cut, and the result says so
      {"/d", "g.exe", 1, 1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " " + c.name + " " + std::to_string(c.capacity));
    device::setProgramFolder(c.folder);
    device::setProgramName(c.name);
    // Must be longer than the largest capacity above, 9, so that the unit just past the capacity
    // can be checked.
    WCHAR path[16];
    std::fill(std::begin(path), std::end(path), u'#');
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, c.capacity), c.result);
    EXPECT_EQ(std::u16string(path), c.text);
    EXPECT_EQ(path[c.capacity], u'#') << "nothing is written beyond the capacity";
  }
  WCHAR untouched[1] = {u'#'};
  // With no room at all, not even the terminator is written.
  EXPECT_EQ(GetModuleFileNameW(nullptr, untouched, 0), 0u);
  EXPECT_EQ(untouched[0], u'#');
}

}  // namespace
