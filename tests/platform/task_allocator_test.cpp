// Tests of the device's task allocator.
#include <gtest/gtest.h>

#include <cstring>

#include "platform.h"
#include "platform/device/device.h"
#include "platform/services/task_allocator.h"

namespace {

// The tests take blocks through CoTaskMemRealloc's whole life: a null block allocates, a new size
// keeps the contents, size zero frees, and a refused size leaves the old block valid. TearDown
// removes the device after each test, even one that a failed ASSERT cut short.
class TaskAllocator : public ::testing::Test {
 protected:
  void TearDown() override { device::removeDevice(); }
};

TEST_F(TaskAllocator, ReallocationKeepsTheContents) {
  auto* block = static_cast<char*>(CoTaskMemRealloc(nullptr, 4));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, "abcd", 4);
  block = static_cast<char*>(CoTaskMemRealloc(block, 100000));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "abcd", 4), 0);
  // Shrinking keeps just the first two bytes, so only "ab" may be compared afterwards.
  block = static_cast<char*>(CoTaskMemRealloc(block, 2));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "ab", 2), 0);
  CoTaskMemFree(block);
}

TEST_F(TaskAllocator, SizeZeroFreesTheBlock) {
  void* block = CoTaskMemRealloc(nullptr, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(CoTaskMemRealloc(block, 0), nullptr);  // the sanitizer build would report a leak otherwise
  EXPECT_EQ(CoTaskMemRealloc(nullptr, 0), nullptr);
  CoTaskMemFree(nullptr);
}

TEST_F(TaskAllocator, AFailedReallocationLeavesTheOldBlock) {
  auto* block = static_cast<char*>(CoTaskMemRealloc(nullptr, 8));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, "contents", 8);
  // The result is not stored in block, since a null there would lose the only pointer to the bytes
  // checked below.
  EXPECT_EQ(CoTaskMemRealloc(block, SIZE_MAX), nullptr);
  // The limit is inclusive: with 64 set, 65 bytes are refused for old and new blocks alike, while
  // 64 succeed.
  device::setTaskBlockLimit(64);
  EXPECT_EQ(CoTaskMemRealloc(block, 65), nullptr);
  EXPECT_EQ(CoTaskMemRealloc(nullptr, 65), nullptr);
  EXPECT_EQ(std::memcmp(block, "contents", 8), 0);
  block = static_cast<char*>(CoTaskMemRealloc(block, 64));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "contents", 8), 0);
  CoTaskMemFree(block);
}

}  // namespace
