// Tests of a rewrite whose flush to the disk fails: the file's old bytes stay, and closing the handle
// reports the failure. The test binary is linked with -Wl,--wrap=fsync, so the device's calls to fsync
// reach the stand-in below, which fails them while a test asks it to.
#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "platform.h"
#include "support/temp_folder.h"

namespace {

bool isFsyncFailing = false;

}  // namespace

extern "C" int __real_fsync(int descriptor);
extern "C" int __wrap_fsync(int descriptor) {
  if (!isFsyncFailing) return __real_fsync(descriptor);
  errno = EIO;
  return -1;
}

namespace {

using support::TempFolder;

// Fails every fsync of this process for as long as it lives.
class FailingFsync {
 public:
  FailingFsync() { isFsyncFailing = true; }
  ~FailingFsync() { isFsyncFailing = false; }
};

TEST(FsyncFailure, ARewriteWhoseFlushFailsKeepsTheOldFileAndReportsFailure) {
  struct Case {
    const char* what;
    bool hasOldFile;
  };
  for (const Case& c : {Case{"a file rewritten", true}, Case{"a new file", false}}) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (c.hasOldFile) folder.write("a.sav", "old bytes");
    HANDLE file = CreateFileW(folder.device(u"a.sav").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD count = 0;
    EXPECT_TRUE(WriteFile(file, "new", 3, &count, nullptr));
    {
      FailingFsync failing;
      EXPECT_FALSE(CloseHandle(file)) << "bytes that may not be on the disk replaced the old ones";
    }
    if (c.hasOldFile) {
      EXPECT_EQ(folder.read("a.sav"), "old bytes");
      EXPECT_EQ(folder.names(), std::set<std::string>{"a.sav"}) << "the temporary file is removed";
    } else {
      EXPECT_TRUE(folder.names().empty());
    }
  }
}

// The stand-in passes calls on while no test fails them: the same rewrite then succeeds.
TEST(FsyncFailure, WithFsyncWorkingTheRewriteReplacesTheFile) {
  TempFolder folder;
  folder.write("a.sav", "old bytes");
  HANDLE file =
      CreateFileW(folder.device(u"a.sav").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD count = 0;
  EXPECT_TRUE(WriteFile(file, "new", 3, &count, nullptr));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder.read("a.sav"), "new");
}

}  // namespace
