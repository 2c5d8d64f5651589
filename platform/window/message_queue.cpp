// The device's message queue: one queue for the one thread, plus the quit flag, which is taken only
// when no posted message is waiting (as a quit is the last thing a loop should see).
#include "platform/window/message_queue.h"

#include <algorithm>
#include <deque>

#include "platform/window/window_system_state.h"

namespace device {
namespace {

MessageQueueState& queue() { return windowSystemState().queue; }

}  // namespace

void postToQueue(const MSG& message) { queue().posted.push_back(message); }

void postToQueueFront(const MSG& message) { queue().posted.push_front(message); }

bool takePostedMessage(MSG& message, bool remove) {
  std::deque<MSG>& posted = queue().posted;
  if (posted.empty()) return false;
  message = posted.front();
  if (remove) posted.pop_front();
  return true;
}

void dropMessagesFor(HWND window) {
  std::deque<MSG>& posted = queue().posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(), [window](const MSG& m) { return m.hwnd == window; }),
               posted.end());
}

void requestQuit(int exitCode) {
  queue().isQuitRequested = true;
  queue().quitCode = exitCode;
}

bool takeQuitRequest(MSG& message, bool remove) {
  if (!queue().isQuitRequested) return false;
  message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue().quitCode), 0, 0, POINT{0, 0}};
  if (remove) queue().isQuitRequested = false;
  return true;
}


}  // namespace device
