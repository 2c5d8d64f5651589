// Tests of whole-file rewrites in the device's files: old bytes stay until a rewrite succeeds, a failed
// write leaves them untouched, and temporary files are never listed and never left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/services/file_replacement.h"
#include "support/temp_folder.h"

namespace {

using support::TempFolder;

// The default CREATE_ALWAYS takes a missing target as well as an existing one, while
// TRUNCATE_EXISTING refuses a missing one. Sharing allows reading, so the old bytes can be looked
// at while the handle is open.
HANDLE openForRewrite(const std::u16string& path, DWORD creation = CREATE_ALWAYS) {
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, creation, 0, nullptr);
}

// A short write counts as a failure too: the call must succeed and report every byte as written.
bool writeAll(HANDLE file, const std::string& bytes) {
  DWORD count = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
}

// The names as a program on the device sees them, unlike TempFolder::names(), which also shows
// leftover temporary files. A search that finds nothing and one that fails both give an empty
// list.
std::vector<std::u16string> listed(const TempFolder& folder) {
  std::vector<std::u16string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(folder.device(u"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileW has already filled in the first entry, so it is stored before FindNextFileW
  // overwrites it.
  do names.push_back(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Lowers the largest file this process may write, with the signal that would end it ignored, so
// writes beyond the limit fail the way they do on a full disk.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
  // the soft one again without privileges. The signal is ignored before the limit takes effect,
  // and the limit holds for the whole process, including files that were opened earlier.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // The limit goes back first and the signal handler second, so a write in between cannot meet the
  // low limit with the signal's ending action in force.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST(FileRewrite, TheOldBytesStayUntilTheHandleIsClosed) {
  TempFolder folder;
  folder.write("a.sav", "old bytes");
  HANDLE file = openForRewrite(folder.device(u"a.sav"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(file, "new"));
  EXPECT_EQ(folder.read("a.sav"), "old bytes");
  EXPECT_EQ(listed(folder), std::vector<std::u16string>{u"a.sav"}) << "the temporary file is never listed";
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder.read("a.sav"), "new");
  EXPECT_EQ(folder.names(), std::set<std::string>{"a.sav"});
}

TEST(FileRewrite, AFailedWriteKeepsTheOldFileAndReportsFailure) {
  TempFolder folder;
  const std::string old(40, 'o');
  folder.write("a.sav", old);
  HANDLE file = openForRewrite(folder.device(u"a.sav"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  {
    // The limit is on the file's size, not on a single write. The first 4 bytes fit, and the next
    // 36 would bring the file to 40, so at most 6 of them can be stored.
    FileSizeLimit limit(10);
    EXPECT_TRUE(writeAll(file, "0123")) << "within the limit";
    // Starts above 36, so the check below also fails if WriteFile leaves the count untouched.
    DWORD count = 99;
    EXPECT_FALSE(WriteFile(file, std::string(36, 'n').data(), 36, &count, nullptr));
    EXPECT_LT(count, 36u);
  }
  // The limit is already lifted here, so closing can only fail because the handle remembers the
  // earlier failed write.
  EXPECT_FALSE(CloseHandle(file)) << "the new bytes did not replace the old ones";
  EXPECT_EQ(folder.read("a.sav"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"a.sav"}) << "the temporary file is removed";
}

TEST(FileRewrite, AFailedWriteOfANewFileLeavesNoFile) {
  TempFolder folder;
  HANDLE file = openForRewrite(folder.device(u"new.cfg"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  {
    // The handle is opened before the limit, so it is the write that fails and not the creation.
    // With a limit of 0 not even the first byte fits.
    FileSizeLimit limit(0);
    EXPECT_FALSE(writeAll(file, "abc"));
  }
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_TRUE(folder.names().empty());
}

TEST(FileRewrite, LeftoversOfACutShortRewriteAreHiddenAndRemovedByTheNextRewrite) {
  TempFolder folder;
  folder.write("a.sav", "old");
  // A leftover that belongs to b.sav. Rewriting a.sav must not touch it, since cleaning up goes by
  // the target's own prefix.
  const std::string otherLeftover = device::replacementNamePrefix("b.sav") + "1f2e-0.rewrite~";
  folder.write(device::replacementNamePrefix("a.sav") + "1f2e-0.rewrite~", "torn");
  folder.write(otherLeftover, "another file's");
  EXPECT_EQ(listed(folder), std::vector<std::u16string>{u"a.sav"});
  // Opened in another case than the host's name: the leftover of a.sav must still be found, and
  // the file must keep its lower-case name.
  HANDLE file = openForRewrite(folder.device(u"A.SAV"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(file, "new"));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"a.sav", otherLeftover}));
  EXPECT_EQ(folder.read("a.sav"), "new");
}

// The temporary name is the host's, so its length must not depend on the target's: a name at the
// host's 255-byte limit is rewritten like any other.
TEST(FileRewrite, ATargetWithANameAtTheHostsLimitIsRewritten) {
  std::u16string wide;
  // Each of these characters is one UTF-16 unit but three bytes in UTF-8, so with ".sav" the name
  // has 87 units on the device and 83 * 3 + 4 = 253 bytes on the host. The plain name reaches 251
  // + 4 = 255 in both.
  for (int i = 0; i < 83; ++i) wide += u'\u3042';
  const struct {
    std::string hostName;
    std::u16string deviceName;
  } cases[] = {
      {std::string(251, 'a') + ".sav", std::u16string(251, u'a') + u".sav"},
      {[] { std::string name; for (int i = 0; i < 83; ++i) name += "\xe3\x81\x82"; return name + ".sav"; }(), wide + u".sav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hostName.size());
    TempFolder folder;
    folder.write(c.hostName, "old");
    HANDLE file = openForRewrite(folder.device(c.deviceName));
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(writeAll(file, "new"));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(folder.read(c.hostName), "new");
    EXPECT_EQ(folder.names(), std::set<std::string>{c.hostName});
  }
}

TEST(FileRewrite, ARewriteInProgressIsNotTakenForALeftover) {
  TempFolder folder;
  HANDLE first = openForRewrite(folder.device(u"a.sav"));
  // This second open looks for leftovers while the first handle's temporary file exists. Were that
  // file removed, closing the first handle could not put "first" in place.
  HANDLE second = openForRewrite(folder.device(u"a.sav"));
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(first, "first"));
  EXPECT_TRUE(writeAll(second, "second"));
  EXPECT_TRUE(CloseHandle(first));
  EXPECT_EQ(folder.read("a.sav"), "first");
  // Each close replaces the whole file, so the last handle closed decides what it holds.
  EXPECT_TRUE(CloseHandle(second));
  EXPECT_EQ(folder.read("a.sav"), "second");
  EXPECT_EQ(folder.names(), std::set<std::string>{"a.sav"});
}

TEST(FileRewrite, TruncateExistingRewritesOnlyAFileThatExists) {
  TempFolder folder;
  // The failed open must not create the file either: the list of names at the end holds Here.sav
  // alone.
  EXPECT_EQ(openForRewrite(folder.device(u"missing.sav"), TRUNCATE_EXISTING), INVALID_HANDLE_VALUE);
  folder.write("Here.sav", "old bytes");
  HANDLE file = openForRewrite(folder.device(u"here.sav"), TRUNCATE_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(file, "x"));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder.names(), std::set<std::string>{"Here.sav"});
  EXPECT_EQ(folder.read("Here.sav"), "x");
}

TEST(FileRewrite, ARewriteKeepsThePermissionsAndGoesThroughALink) {
  TempFolder folder;
  folder.write("real.sav", "old");
  // A mode narrower than the one new files usually get, so a replacement that did not copy the old
  // file's mode would show.
  chmod((folder.host() + "/real.sav").c_str(), 0600);
  std::filesystem::create_symlink("real.sav", folder.host() + "/link.sav");
  HANDLE file = openForRewrite(folder.device(u"link.sav"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(writeAll(file, "new"));
  EXPECT_TRUE(CloseHandle(file));
  // Renaming a temporary file over the link's own name would have turned the link into a regular
  // file and left real.sav with its old bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.host() + "/link.sav"));
  EXPECT_EQ(folder.read("real.sav"), "new");
  struct stat info {};
  ASSERT_EQ(stat((folder.host() + "/real.sav").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileRewrite, AReadWriteRewriteReadsBackWhatItWrote) {
  TempFolder folder;
  folder.write("a.bin", "old bytes");
  HANDLE file = CreateFileW(folder.device(u"a.bin").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                            nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The size seen through the handle is that of the new contents, not of the nine old bytes still
  // in the folder.
  EXPECT_EQ(GetFileSize(file, nullptr), 0u) << "a rewrite starts empty";
  EXPECT_TRUE(writeAll(file, "abc"));
  EXPECT_EQ(GetFileSize(file, nullptr), 3u);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder.read("a.bin"), "abc");
}

}  // namespace
