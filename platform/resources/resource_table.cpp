// The table of resources the device serves: the program's table found at link time, or a test's.
#include "platform/resources/resource_table.h"

#include "platform/resources/resources_state.h"

// The program's table is referenced weakly: a test program that links the device without the
// program's resources gets an empty table instead of a link error, and the program itself links its
// resources as objects so the strong definition is always present there.
extern const ResourceEntry cabloraResourceTable[] __attribute__((weak));
extern const size_t cabloraResourceCount __attribute__((weak));

namespace device {
namespace {

ResourceTableState& state() { return resourcesState().table; }

}  // namespace

ResourceTableView resourceTable() {
  const ResourceTableState& table = state();
  if (table.override) return {table.override, table.overrideCount};
  if (&cabloraResourceCount == nullptr || cabloraResourceTable == nullptr) return {};
  return {cabloraResourceTable, cabloraResourceCount};
}

void useResourceTable(const ResourceEntry* entries, size_t count) {
  ResourceTableState& table = state();
  table.override = entries;
  table.overrideCount = entries ? count : 0;
  table.serial = (table.serial + 1) & 0xFFF;
}

uint32_t resourceTableSerial() { return state().serial; }

}  // namespace device
