// Tests of shell execution: which targets are opened and as what (a bare name in the program's folder
// or else the shared data folder), that the opener gets the target as one argument (no shell in
// between) and is reaped, and that the headless device only logs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "menu_test_device.h"
#include "platform/backends/host/external_opener.h"
#include "platform/services/program_path.h"
#include "platform/window/shell_execute.h"

namespace {

using device::ShellTargetKind;
using device::testing::ScriptedDevice;
using support::TempFolder;

BOOL open(const std::u16string& target) {
  SHELLEXECUTEINFO request{};
  request.cbSize = sizeof(request);
  request.lpFile = target.c_str();
  request.nShow = SW_SHOW;
  return ShellExecuteEx(&request);
}

std::u16string utf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

class ShellExecute : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.makeFolder("game");
    program_.write("game/readme.txt", "hello");
    program_.write("game/a b.html", "page");
    program_.write("secret.txt", "not the program's");
    device::setProgramFolder(program_.host() + "/game");
    device::setProgramName("cablora");
  }
  void TearDown() override { device::removeDevice(); }

  TempFolder program_;
};

TEST_F(ShellExecute, OpensWebAndMailAddressesAndTheProgramsOwnFiles) {
  struct Case {
    std::u16string target;
    ShellTargetKind kind;
  };
  const std::u16string game = program_.device(u"game");
  const std::u16string gameAddress = u"file://" + utf16(program_.host()) + u"/game";
  const Case cases[] = {
      {u"http://example.org/more", ShellTargetKind::Web},
      {u"https://example.org/more?a=1;b=2", ShellTargetKind::Web},
      {u"HTTP://EXAMPLE.ORG", ShellTargetKind::Web},
      {u"mailto:someone@example.org", ShellTargetKind::Mail},
      {game + u"\\README.TXT", ShellTargetKind::ProgramFile},
      {game + u"\\missing.txt", ShellTargetKind::Refused},
      {game + u"\\..\\secret.txt", ShellTargetKind::Refused},
      {game, ShellTargetKind::Refused},
      {program_.device(u"secret.txt"), ShellTargetKind::Refused},
      {gameAddress + u"/readme.txt", ShellTargetKind::ProgramFile},
      {u"FILE://localhost" + utf16(program_.host()) + u"/game/a%20b.html", ShellTargetKind::ProgramFile},
      {gameAddress + u"/../secret.txt", ShellTargetKind::Refused},
      {gameAddress + u"/%2e%2e/secret.txt", ShellTargetKind::Refused},
      {gameAddress + u"/readme.txt%00", ShellTargetKind::Refused},
      {gameAddress + u"/readme.txt%", ShellTargetKind::Refused},
      {u"file://otherhost" + utf16(program_.host()) + u"/game/readme.txt", ShellTargetKind::Refused},
      {u"file:///etc/passwd", ShellTargetKind::Refused},
      {u"readme.txt", ShellTargetKind::ProgramFile},
      {u"ReadMe.TXT", ShellTargetKind::ProgramFile},
      {u"missing.txt", ShellTargetKind::Refused},
      {u"..", ShellTargetKind::Refused},
      {u"ftp://example.org", ShellTargetKind::Refused},
      {u"javascript:alert(1)", ShellTargetKind::Refused},
      {u"", ShellTargetKind::Refused},
  };
  for (const Case& c : cases)
    EXPECT_EQ(device::classifyShellTarget(c.target).kind, c.kind) << std::string(c.target.begin(), c.target.end());
  const std::string readme = std::filesystem::canonical(program_.host() + "/game/readme.txt").string();
  EXPECT_EQ(device::classifyShellTarget(game + u"\\readme.txt").argument, readme);
  EXPECT_EQ(device::classifyShellTarget(u"readme.txt").argument, readme);
  EXPECT_EQ(device::classifyShellTarget(u"https://example.org/x").argument, "https://example.org/x");
}

// A bare name is the program's own file when its folder holds one (whatever the case of its name),
// and the shared data folder's otherwise: the page "Download more..." opens is found either way.
TEST_F(ShellExecute, ABareNameIsFoundInTheProgramsFolderBeforeTheSharedDataFolder) {
  const std::filesystem::path shared = std::filesystem::canonical(CABLORA_SOURCE_DIR "/data/more-puzzles.html");
  EXPECT_EQ(device::classifyShellTarget(u"more-puzzles.html").argument, shared.string()) << "only the shared copy";
  program_.write("game/MORE-puzzles.html", "the program's copy");
  const device::ShellTarget own = device::classifyShellTarget(u"more-puzzles.html");
  EXPECT_EQ(own.kind, ShellTargetKind::ProgramFile);
  EXPECT_EQ(own.argument, std::filesystem::canonical(program_.host() + "/game/MORE-puzzles.html").string());
}

TEST_F(ShellExecute, HeadlessItOnlyLogs) {
  ScriptedDevice device("");
  EXPECT_TRUE(open(u"http://example.org/more"));
  EXPECT_TRUE(open(u"readme.txt"));
  EXPECT_FALSE(open(u"ftp://example.org"));
  SHELLEXECUTEINFO empty{};
  EXPECT_FALSE(ShellExecuteEx(&empty));
  EXPECT_FALSE(ShellExecuteEx(nullptr));
  std::vector<std::string> logged = device.events("shell execute");
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0], "{\"event\":\"shell execute\",\"target\":\"http://example.org/more\",\"outcome\":\"logged\"}");
  EXPECT_EQ(logged[1], "{\"event\":\"shell execute\",\"target\":\"readme.txt\",\"outcome\":\"logged\"}");
  EXPECT_EQ(logged[2], "{\"event\":\"shell execute\",\"target\":\"ftp://example.org\",\"outcome\":\"refused\"}");
}

// No child of this process is left, running or ended. It looks without reaping (WNOWAIT), so that
// only the device's own reaper can collect the opener; it waits (bounded) since one look may find the
// opener still running, or ended a moment before the reaper collects it.
bool noChildLeft() {
  for (int i = 0; i < 500; ++i) {
    siginfo_t child{};
    if (waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(ShellExecute, TheOpenerGetsTheTargetAsOneArgumentAndIsReaped) {
  std::string opener = program_.host() + "/opener.sh";
  std::string received = program_.host() + "/received.txt";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << received << ".part'\nmv '" << received
                        << ".part' '" << received << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string target = "https://example.org/a b;$(touch x)&c=`id`";
  EXPECT_EQ(device::ExternalOpener(opener).open(target), device::ExternalOpen::Opened);
  // The opener is not waited for: wait here (bounded) until it has written what it got.
  for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(received);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "1|https://example.org/a b;$(touch x)&c=`id`");
  EXPECT_FALSE(std::filesystem::exists(program_.host() + "/x"));
  EXPECT_TRUE(noChildLeft()) << "the ended opener was not reaped";
}

TEST_F(ShellExecute, AnOpenerThatCannotStartOrAnOptionLikeAddressFails) {
  EXPECT_EQ(device::ExternalOpener(program_.host() + "/no-such-opener").open("http://example.org"),
            device::ExternalOpen::Failed);
  EXPECT_EQ(device::ExternalOpener("true").open("--help"), device::ExternalOpen::Failed);
}

}  // namespace
