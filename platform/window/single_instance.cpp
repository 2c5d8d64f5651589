// One copy per device: the window system's side of the backend's one-copy channel. It names the
// program folder the same way in every copy (the device path, folded to one letter case, since the
// device's file system ignores case) and tells the channel which top-level windows this copy has.
#include "platform/window/single_instance.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/seam/host_services.h"
#include "platform/services/case_folding.h"
#include "platform/services/program_path.h"
#include "platform/services/utf8.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// Tag Window with slot 0: never a handle of the window table.
const HWND kRemoteWindow = toHandle<HWND>(static_cast<uintptr_t>(HandleKind::Window) << 28);

std::string folded(const std::u16string& text) {
  std::u16string result = text;
  for (char16_t& c : result) c = foldCase(c);
  return hostNameFromUtf16(result);  // two host folders never share a key
}

std::string programFolderKey() {
  std::u16string path = programDevicePath();
  size_t slash = path.find_last_of(u'\\');
  return folded(slash == std::u16string::npos ? path : path.substr(0, slash));
}

// The backend's channel to other copies; none when it offers no host services or no channel.
OneCopyChannel* oneCopyChannel() {
  HostServices* host = windowBackend().hostServices();
  return host ? host->oneCopyChannel() : nullptr;
}

}  // namespace

bool isRemoteWindow(HWND window) { return window == kRemoteWindow; }

HWND findWindowInOtherCopy(LPCWSTR className, LPCWSTR title) {
  OneCopyChannel* channel = oneCopyChannel();
  if (!channel) return nullptr;
  std::optional<std::string> wantedClass;
  std::optional<std::string> wantedTitle;
  if (className) wantedClass = folded(className);
  if (title) wantedTitle = utf8FromUtf16(title);
  const bool isFound = channel->otherCopyHasWindow(programFolderKey(), wantedClass ? &*wantedClass : nullptr,
                                                   wantedTitle ? &*wantedTitle : nullptr);
  return isFound ? kRemoteWindow : nullptr;
}

bool raiseOtherCopy() {
  OneCopyChannel* channel = oneCopyChannel();
  return channel && channel->raiseOtherCopy(programFolderKey());
}

// Another copy only asks whether some window of a class and title exists, so each pair is published
// once: a stack of like pages costs one entry, not one per page.
void publishWindowsToOtherCopies() {
  OneCopyChannel* channel = oneCopyChannel();
  if (!channel) return;
  std::vector<const Window*> distinct;
  for (HWND handle : topLevelWindows()) {
    const Window* window = findWindow(handle);
    if (!window || window->isLayerWindow || window->isBeingDestroyed) continue;
    auto isSame = [window](const Window* other) {
      return other->classAtom == window->classAtom && other->title == window->title;
    };
    if (std::none_of(distinct.begin(), distinct.end(), isSame)) distinct.push_back(window);
  }
  std::vector<CopyWindow> windows;
  for (const Window* window : distinct) {
    const WindowClass* windowClass = findWindowClassByAtom(window->classAtom);
    windows.push_back({windowClass ? folded(windowClass->name) : std::string(), utf8FromUtf16(window->title)});
  }
  channel->publishWindows(programFolderKey(), windows);
}

void stopSingleInstance() {
  if (OneCopyChannel* channel = oneCopyChannel()) channel->publishWindows(programFolderKey(), {});
}

}  // namespace device
