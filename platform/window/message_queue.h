// The device's message queue: posted messages (input arrives here too, already turned into messages
// for its window) and the quit request.
#pragma once

#include "device_window.h"

namespace device {

void postToQueue(const MSG& message);
// For messages that must come next, before anything already waiting (TranslateMessage's WM_CHAR).
void postToQueueFront(const MSG& message);
// Takes (or, with remove false, reads) the oldest posted message.
bool takePostedMessage(MSG& message, bool remove);
void dropMessagesFor(HWND window);

void requestQuit(int exitCode);
// The pending quit request as a WM_QUIT message; with remove, the request is taken.
bool takeQuitRequest(MSG& message, bool remove);

}  // namespace device
