// Tests of the device as one object: switching it off forgets every part of it, so the next use finds
// a device as it was before its first window, and a test's reset closes windows the program's way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"
#include "platform/device/device.h"
#include "platform/services/program_path.h"
#include "platform/services/task_allocator.h"
#include "support/temp_folder.h"

namespace {

using support::TempFolder;

constexpr const char16_t* kClassName = u"DeviceTestWindow";

// The WM_DESTROY messages the test windows heard, in order.
std::vector<UINT> destroyMessages;

LRESULT recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) destroyMessages.push_back(message);
  return DefWindowProcW(window, message, wParam, lParam);
}

ATOM registerTestClass() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = recordingProc;
  windowClass.lpszClassName = kClassName;
  return RegisterClassW(&windowClass);
}

HWND createTestWindow(HWND parent = nullptr) {
  return CreateWindowExW(0, kClassName, u"Probe", parent ? WS_CHILD | WS_VISIBLE : WS_VISIBLE, 0, 0, 100, 100, parent,
                         nullptr, nullptr, nullptr);
}

std::u16string programPath() {
  char16_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::u16string(path, length);
}

TEST(Device, SwitchingItOffForgetsEveryPart) {
  const std::u16string defaultPath = programPath();
  const DWORD firstRandom = Random();
  device::removeDevice();

  TempFolder folder;
  device::setProgramFolder(folder.host());
  device::setTaskBlockLimit(64);
  const ATOM atom = registerTestClass();
  ASSERT_NE(atom, 0);
  HWND window = createTestWindow();
  ASSERT_NE(window, nullptr);
  SetTimer(window, 1, 10, nullptr);
  PostMessageW(window, WM_USER, 0, 0);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HANDLE file = CreateFileW(folder.device(u"kept.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  Random();
  device::removeDevice();

  // The old handles name nothing in the new device (checked before it makes anything of its own).
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(CloseHandle(file));
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) << "no message and no timer is left";
  EXPECT_EQ(FindWindowW(kClassName, nullptr), nullptr);
  EXPECT_EQ(programPath(), defaultPath);
  void* block = CoTaskMemRealloc(nullptr, 100);
  EXPECT_NE(block, nullptr) << "the allocator's limit is back to its default";
  CoTaskMemFree(block);
  EXPECT_EQ(Random(), firstRandom) << "the generator starts from its seed again";
  EXPECT_EQ(registerTestClass(), atom) << "the class was forgotten, and atoms count from the start again";
  device::removeDevice();
}

TEST(Device, AResetDestroysEveryWindowAsTheProgramWouldThenSwitchesTheDeviceOff) {
  ASSERT_NE(registerTestClass(), 0);
  HWND parent = createTestWindow();
  ASSERT_NE(createTestWindow(parent), nullptr);
  destroyMessages.clear();
  device::resetDevice();
  EXPECT_EQ(destroyMessages, (std::vector<UINT>{WM_DESTROY, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_NE(registerTestClass(), 0) << "the class went with the device";
  device::removeDevice();
}

}  // namespace
