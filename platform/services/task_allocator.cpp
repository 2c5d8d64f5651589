// The device's task allocator, on the host's malloc family.
#include "platform/services/task_allocator.h"

#include <cstdlib>

#include "device_memory.h"
#include "platform/services/services_state.h"

namespace device {
namespace {

size_t& blockLimit() { return servicesState().taskBlockLimit; }

}  // namespace

void setTaskBlockLimit(size_t bytes) { blockLimit() = bytes; }
size_t taskBlockLimit() { return blockLimit(); }

}  // namespace device

LPVOID CoTaskMemRealloc(LPVOID block, size_t size) {
  if (size == 0) {
    std::free(block);
    return nullptr;
  }
  // The limit is checked here, not left to realloc, so that a huge request fails the same way on every
  // host (and under sanitizers, which would otherwise abort on it).
  if (size > device::taskBlockLimit()) return nullptr;
  return std::realloc(block, size);
}

void CoTaskMemFree(LPVOID block) { std::free(block); }
