// One copy per device, with two real processes: a second copy started from the same program folder
// finds the first copy's main window by class (and title) and brings it to the front; a copy from
// another folder finds nothing.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "platform.h"
#include "platform/backends/host/one_copy_socket.h"
#include "platform/device/device_runtime.h"
#include "platform/services/program_path.h"
#include "support/temp_folder.h"

namespace device::testing {

using support::TempFolder;
namespace {

constexpr const char16_t* kClassName = u"{0B6B0F3E-6A43-4C41-9C7E-3D52E1A0C0DE}";
constexpr int kPatienceMs = 10000;

// The first copy's device: it waits on a pipe from the test (a byte there switches it off) and
// reports raise requests on another pipe.
class PipeBackend : public Backend, public HostServices {
 public:
  PipeBackend(int input, int reports) : input_(input), reports_(reports) {}
  void present(const Surface&, const RECT*) override {}
  bool waitInput(InputEvent& event, int timeoutMs) override {
    pollfd waiting{input_, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) <= 0) return false;
    char byte;
    if (read(input_, &byte, 1) != 1) return false;
    event = InputEvent{};
    event.kind = InputEvent::Kind::Quit;
    return true;
  }
  uint64_t nowMs() override { return 0; }
  void sleepMs(uint32_t) override {}
  HostServices* hostServices() override { return this; }
  void raise() override { report('r'); }
  OneCopyChannel* oneCopyChannel() override { return &channel_; }
  void report(char byte) {
    if (write(reports_, &byte, 1) != 1) _exit(3);
  }

 private:
  int input_;
  int reports_;
  OneCopySocket channel_{[this] { raise(); }};
};

LRESULT mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

ATOM registerMainClass() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = mainProc;
  windowClass.lpszClassName = kClassName;
  return RegisterClassW(&windowClass);
}

// The first copy: its main window, then its loop until it is switched off.
[[noreturn]] void runFirstCopy(const std::string& folder, int input, int reports) {
  setProgramFolder(folder);
  auto backend = std::make_unique<PipeBackend>(input, reports);
  PipeBackend* pipes = backend.get();
  DeviceOptions options;
  installDevice(std::make_unique<DeviceRuntime>(options, std::move(backend)));
  registerMainClass();
  HWND main = CreateWindowExW(0, kClassName, u"Cablora", WS_CAPTION, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(main, SW_SHOW);
  pipes->report('w');
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  resetDevice();
  _exit(0);
}

char readReport(int fd) {
  pollfd waiting{fd, POLLIN, 0};
  char byte = 0;
  if (poll(&waiting, 1, kPatienceMs) <= 0 || read(fd, &byte, 1) != 1) return 0;
  return byte;
}

TEST(WindowSingleInstanceTest, ASecondCopyFindsTheFirstAndBringsItToTheFront) {
  TempFolder folder;
  TempFolder otherFolder;
  int toFirst[2];
  int fromFirst[2];
  ASSERT_EQ(pipe(toFirst), 0);
  ASSERT_EQ(pipe(fromFirst), 0);
  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) runFirstCopy(folder.host(), toFirst[0], fromFirst[1]);
  ASSERT_EQ(readReport(fromFirst[0]), 'w') << "the first copy did not start";

  // The second copy, as the program starts: its class, then the look for another copy's window.
  setProgramFolder(folder.host());
  registerMainClass();
  HWND found = FindWindowW(kClassName, nullptr);
  EXPECT_NE(found, nullptr);
  EXPECT_NE(FindWindowW(kClassName, u"Cablora"), nullptr);
  EXPECT_EQ(FindWindowW(kClassName, u"Another title"), nullptr);
  EXPECT_EQ(FindWindowW(u"AnotherClass", nullptr), nullptr);
  EXPECT_TRUE(SetForegroundWindow(found));
  EXPECT_EQ(readReport(fromFirst[0]), 'r') << "the first copy was not raised";

  // A copy in another folder is another program.
  setProgramFolder(otherFolder.host());
  EXPECT_EQ(FindWindowW(kClassName, nullptr), nullptr);

  ASSERT_EQ(write(toFirst[1], "q", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Gone with the first copy: nothing answers any more.
  setProgramFolder(folder.host());
  EXPECT_EQ(FindWindowW(kClassName, nullptr), nullptr);

  for (int fd : {toFirst[0], toFirst[1], fromFirst[0], fromFirst[1]}) close(fd);
  resetDevice();
}

}  // namespace
}  // namespace device::testing
