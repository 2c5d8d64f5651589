// Tests of shell execution: which targets are opened, that the opener gets the target as one argument
// (no shell in between), and that the headless device only logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "menu_test_device.h"
#include "platform/services/program_path.h"
#include "platform/window/shell_execute.h"

namespace {

using device::ShellTargetKind;
using device::testing::ScriptedDevice;
using device::testing::TempFolder;

BOOL open(const std::u16string& target) {
  SHELLEXECUTEINFO request{};
  request.cbSize = sizeof(request);
  request.lpFile = target.c_str();
  request.nShow = SW_SHOW;
  return ShellExecuteEx(&request);
}

class ShellExecute : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.makeFolder("game");
    program_.write("game/readme.txt", "hello");
    program_.write("secret.txt", "not the program's");
    device::setProgramFolder(program_.host() + "/game");
    device::setProgramName("cablora");
  }
  void TearDown() override {
    device::resetProgramPath();
    device::setShellOpener(std::nullopt);
  }

  TempFolder program_;
};

TEST_F(ShellExecute, OpensWebAndMailAddressesAndTheProgramsOwnFiles) {
  struct Case {
    std::u16string target;
    ShellTargetKind kind;
  };
  std::u16string game = program_.device(u"game");
  const Case cases[] = {
      {u"http://example.org/more", ShellTargetKind::Web},
      {u"https://example.org/more?a=1;b=2", ShellTargetKind::Web},
      {u"HTTP://EXAMPLE.ORG", ShellTargetKind::Web},
      {u"mailto:someone@example.org", ShellTargetKind::Mail},
      {game + u"\\README.TXT", ShellTargetKind::ProgramFile},
      {game + u"\\missing.txt", ShellTargetKind::Refused},
      {game + u"\\..\\secret.txt", ShellTargetKind::Refused},
      {program_.device(u"secret.txt"), ShellTargetKind::Refused},
      {u"ftp://example.org", ShellTargetKind::Refused},
      {u"javascript:alert(1)", ShellTargetKind::Refused},
      {u"readme.txt", ShellTargetKind::Refused},
      {u"", ShellTargetKind::Refused},
  };
  for (const Case& c : cases)
    EXPECT_EQ(device::classifyShellTarget(c.target).kind, c.kind) << std::string(c.target.begin(), c.target.end());
  EXPECT_EQ(device::classifyShellTarget(game + u"\\readme.txt").argument, program_.host() + "/game/readme.txt");
}

TEST_F(ShellExecute, HeadlessItOnlyLogs) {
  ScriptedDevice device("");
  EXPECT_TRUE(open(u"http://example.org/more"));
  EXPECT_FALSE(open(u"ftp://example.org"));
  SHELLEXECUTEINFO empty{};
  EXPECT_FALSE(ShellExecuteEx(&empty));
  EXPECT_FALSE(ShellExecuteEx(nullptr));
  std::vector<std::string> logged = device.events("shell execute");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], "{\"event\":\"shell execute\",\"target\":\"http://example.org/more\",\"outcome\":\"logged\"}");
  EXPECT_EQ(logged[1], "{\"event\":\"shell execute\",\"target\":\"ftp://example.org\",\"outcome\":\"refused\"}");
}

TEST_F(ShellExecute, TheOpenerGetsTheTargetAsOneArgument) {
  ScriptedDevice device("");
  std::string opener = program_.host() + "/opener.sh";
  std::string received = program_.host() + "/received.txt";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << received << ".part'\nmv '" << received
                        << ".part' '" << received << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  device::setShellOpener(opener);
  const std::u16string target = u"https://example.org/a b;$(touch x)&c=`id`";
  EXPECT_TRUE(open(target));
  // The opener is not waited for: wait here (bounded) until it has written what it got.
  for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(received);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "1|https://example.org/a b;$(touch x)&c=`id`");
  EXPECT_FALSE(std::filesystem::exists(program_.host() + "/x"));
  EXPECT_EQ(device.events("shell execute").at(0).find("\"outcome\":\"opened\"") != std::string::npos, true);
}

TEST_F(ShellExecute, AnOpenerThatCannotStartFails) {
  ScriptedDevice device("");
  device::setShellOpener(program_.host() + "/no-such-opener");
  EXPECT_FALSE(open(u"http://example.org"));
  EXPECT_NE(device.events("shell execute").at(0).find("\"outcome\":\"failed\""), std::string::npos);
}

}  // namespace
