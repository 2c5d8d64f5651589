// Tests of the mapping between device paths and host paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform.h"
#include "platform/services/device_paths.h"
#include "support/temp_folder.h"

namespace {

using support::TempFolder;

TEST(DevicePaths, SplitsAbsolutePathsAndRefusesTheRest) {
  struct Case {
    std::u16string path;
    std::optional<std::vector<std::u16string>> elements;
  };
  using Elements = std::vector<std::u16string>;
  // Separators of either kind count alike and a run of them as one, "." is dropped and ".." takes
  // away the element before it: a, b, then ".." leaves a, and c follows. At the root ".." has
  // nothing to remove. The root itself is an empty list, while nullopt means refused. The explicit
  // length 4 keeps the NUL inside the string; without it the path would end after "\a" and be a
  // good one.
  const Case cases[] = {
      {u"\\", Elements{}},
      {u"\\dir\\Game.exe", Elements{u"dir", u"Game.exe"}},
      {u"\\dir\\\\x\\", Elements{u"dir", u"x"}},
      {u"/dir/x", Elements{u"dir", u"x"}},
      {u"\\a\\.\\b\\..\\c", Elements{u"a", u"c"}},
      {u"\\..\\..\\a", Elements{u"a"}},
      {u"", std::nullopt},
      {u"dir\\x", std::nullopt},
      {u"C:\\x", std::nullopt},
      {std::u16string(u"\\a\0b", 4), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(device::splitDevicePath(c.path), c.elements);
}

TEST(DevicePaths, HostPathsBecomeDevicePaths) {
  struct Case {
    std::string host;
    std::u16string device;
  };
  // Trailing and doubled separators vanish and "y/.." cancels out. The two bytes C3 A9 become the
  // single unit U+00E9.
  const Case cases[] = {
      {"/", u"\\"},
      {"/tmp/x/", u"\\tmp\\x"},
      {"/tmp//x/./y/../z", u"\\tmp\\x\\z"},
      {"/tmp/\xc3\xa9t\xc3\xa9", u"\\tmp\\\u00e9t\u00e9"},
  };
  for (const Case& c : cases) EXPECT_EQ(device::devicePathFromHostPath(c.host), c.device) << c.host;
  EXPECT_EQ(device::devicePathFromHostPath("relative").front(), u'\\');
}

TEST(DevicePaths, ExistingElementsResolveToTheirNameOnDisk) {
  TempFolder folder;
  folder.makeFolder("Data");
  folder.write("Data/Cablora01.PDB", "");
  auto resolved = device::resolveDevicePath(folder.device(u"DATA\\cablora01.pdb"));
  ASSERT_TRUE(resolved);
  EXPECT_TRUE(resolved->exists);
  EXPECT_EQ(resolved->hostPath, folder.host() + "/Data/Cablora01.PDB");
}

TEST(DevicePaths, MissingElementsAreKeptAsGiven) {
  TempFolder folder;
  folder.makeFolder("Data");
  // "data" takes the spelling on disk, "Data"; from "New" on nothing exists, so the rest keeps its
  // given case. A missing path still resolves, with exists false.
  auto resolved = device::resolveDevicePath(folder.device(u"data\\New\\File.Sav"));
  ASSERT_TRUE(resolved);
  EXPECT_FALSE(resolved->exists);
  EXPECT_EQ(resolved->hostPath, folder.host() + "/Data/New/File.Sav");
  EXPECT_EQ(device::hostPathFromDevicePath(u"\\"), "/");
  EXPECT_EQ(device::hostPathFromDevicePath(u"relative"), std::nullopt);
}

TEST(DevicePaths, AnExactNameWinsOverItsCaseVariants) {
  TempFolder folder;
  folder.write("a.SAV", "");
  folder.write("A.sav", "");
  // The three names are three files only on a host file system that tells case apart. In byte
  // order 'A' (0x41) precedes 'a' (0x61), so "A.SAV", which has no exact match, gets "A.sav".
  folder.write("a.sav", "");
  EXPECT_EQ(device::hostPathFromDevicePath(folder.device(u"a.sav")), folder.host() + "/a.sav");
  EXPECT_EQ(device::hostPathFromDevicePath(folder.device(u"A.SAV")), folder.host() + "/A.sav")
      << "without an exact match the first variant in byte order is used";
}

TEST(DevicePaths, NonAsciiNamesRoundTrip) {
  TempFolder folder;
  folder.write("\xc3\x89t\xc3\xa9.pdb", "");  // "Été.pdb"
  // Case is folded beyond ASCII too: the given U+00E9 finds the capital on disk.
  EXPECT_EQ(device::hostPathFromDevicePath(folder.device(u"\u00e9t\u00e9.PDB")), folder.host() + "/\xc3\x89t\xc3\xa9.pdb");
}

// Two host names that differ only in a byte that is not UTF-8 are two device names, each found again
// under its own name, so each data file keeps its own progress file.
TEST(DevicePaths, NamesThatAreNotUtf8StayApartAndRoundTrip) {
  TempFolder folder;
  folder.write("caf\xe8.pdb", "");
  folder.write("caf\xe9.pdb", "");
  std::set<std::u16string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(folder.device(u"*.pdb").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do names.insert(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  // Had both bytes become one replacement character, the set would hold a single name.
  ASSERT_EQ(names.size(), 2u);
  for (std::u16string name : names) {
    const std::optional<std::string> host = device::hostPathFromDevicePath(folder.device(name));
    ASSERT_TRUE(host);
    EXPECT_TRUE(std::filesystem::exists(*host)) << *host;
    // Only the extension changes, so creating the file must turn the odd unit back into its byte.
    name.replace(name.size() - 3, 3, u"sav");
    HANDLE file = CreateFileW(folder.device(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  EXPECT_EQ(folder.names(), (std::set<std::string>{"caf\xe8.pdb", "caf\xe9.pdb", "caf\xe8.sav", "caf\xe9.sav"}));
  // The stray byte E8 becomes 0xDC00 + 0xE8 = 0xDCE8, a lone low surrogate, which no valid UTF-8
  // name decodes to.
  EXPECT_EQ(device::devicePathFromHostPath(folder.host() + "/caf\xe8.pdb"), folder.device(u"caf\xdce8.pdb"));
}

}  // namespace
