// LoadStringW: texts of the program's string table, one RT_STRING resource per text id.
#include <bit>

#include "platform/resources/resource_lookup.h"

using namespace device;

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (buffer == nullptr || bufferMax < 0) return 0;
  const ResourceEntry* entry = id <= 0xFFFF ? findResource(instance, MAKEINTRESOURCEW(static_cast<WORD>(id)), RT_STRING) : nullptr;
  int length = entry ? static_cast<int>(entry->size / 2) : 0;
  if (bufferMax == 0) {
    // The read-only pointer form hands out the stored UTF-16LE bytes themselves, which is only
    // right on a little-endian machine (every machine the device runs on); the compiler aligns
    // resource data for it.
    static_assert(std::endian::native == std::endian::little);
    if (!entry) return 0;
    *reinterpret_cast<LPCWSTR*>(buffer) = reinterpret_cast<LPCWSTR>(entry->data);
    return length;
  }
  int copied = length < bufferMax - 1 ? length : bufferMax - 1;
  for (int i = 0; i < copied; ++i)
    buffer[i] = static_cast<char16_t>(entry->data[2 * i] | (entry->data[2 * i + 1] << 8));
  buffer[copied] = 0;
  return copied;
}
