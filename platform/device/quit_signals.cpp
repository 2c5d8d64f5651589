// Self-pipe signal handling: the handler does nothing but record the signal and write one byte.
#include "platform/device/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>
#include <cerrno>

namespace device {
namespace {

int pipeFds[2] = {-1, -1};
std::atomic<int> firstSignal{0};

void onQuitSignal(int number) {
  int none = 0;
  firstSignal.compare_exchange_strong(none, number);
  const int savedErrno = errno;
  const char byte = 1;
  // The pipe does not block: once it holds a byte, later signals have nothing to add.
  static_cast<void>(write(pipeFds[1], &byte, 1));
  errno = savedErrno;
}

}  // namespace

int watchQuitSignals() {
  if (pipeFds[0] >= 0) return pipeFds[0];
  if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    pipeFds[0] = pipeFds[1] = -1;
    return -1;
  }
  struct sigaction action{};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
  return pipeFds[0];
}

int firstQuitSignal() { return firstSignal.load(); }

}  // namespace device
