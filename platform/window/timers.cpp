// Window timers: a short list ordered by creation; the earliest due timer fires first, and a timer
// never queues more than one WM_TIMER however late the loop gets to it.
#include "platform/window/timers.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/window/window_device_link.h"
#include "platform/window/window_system_state.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

TimerState& timers() { return windowSystemState().timers; }

Timer* findTimer(HWND window, UINT_PTR id) {
  for (Timer& timer : timers().list)
    if (timer.window == window && timer.id == id) return &timer;
  return nullptr;
}

Timer* earliestTimer() {
  Timer* earliest = nullptr;
  for (Timer& timer : timers().list)
    if (!earliest || timer.dueMs < earliest->dueMs) earliest = &timer;
  return earliest;
}

}  // namespace

bool takeDueTimer(MSG& message, uint64_t now, bool remove) {
  Timer* timer = earliestTimer();
  if (!timer || timer->dueMs > now) return false;
  message = MSG{timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->procedure),
                static_cast<DWORD>(now), POINT{0, 0}};
  if (remove) timer->dueMs = now + timer->periodMs;
  return true;
}

int msUntilNextTimer(uint64_t now) {
  Timer* timer = earliestTimer();
  if (!timer) return -1;
  if (timer->dueMs <= now) return 0;
  return static_cast<int>(std::min<uint64_t>(timer->dueMs - now, std::numeric_limits<int>::max()));
}

void killTimersOf(HWND window) {
  std::vector<Timer>& list = timers().list;
  list.erase(std::remove_if(list.begin(), list.end(), [window](const Timer& t) { return t.window == window; }),
             list.end());
}


}  // namespace device

using namespace device;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC procedure) {
  if (window && !findWindow(window)) return 0;
  // Without a window the id is the layer's own choice, as the caller's id cannot be told apart.
  if (!window) id = timers().nextThreadTimerId++;
  uint32_t period = std::max<UINT>(elapseMs, 1);
  uint64_t due = deviceNowMs() + period;
  if (Timer* existing = findTimer(window, id)) {
    *existing = Timer{window, id, period, due, procedure};
  } else {
    timers().list.push_back(Timer{window, id, period, due, procedure});
  }
  return window ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  std::vector<Timer>& list = timers().list;
  auto found = std::find_if(list.begin(), list.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
  if (found == list.end()) return FALSE;
  list.erase(found);
  return TRUE;
}
