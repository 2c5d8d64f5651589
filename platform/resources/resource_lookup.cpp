// FindResourceW, LoadResource, LockResource and SizeofResource over the program's resource table.
#include "platform/resources/resource_lookup.h"

#include "platform/core/handle_table.h"
#include "platform/resources/program_module.h"
#include "platform/resources/resource_table.h"

namespace device {
namespace {

// Resource names are ASCII in practice; Latin-1 capitals fold too, as everywhere in the device.
char16_t foldCase(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
  return c;
}

bool sameText(LPCWSTR a, LPCWSTR b) {
  for (; *a && *b; ++a, ++b)
    if (foldCase(*a) != foldCase(*b)) return false;
  return *a == *b;
}

// One half of an entry's key (its type or its name) against what the caller asked for.
bool keyMatches(LPCWSTR entryText, WORD entryId, LPCWSTR wanted) {
  if (IS_INTRESOURCE(wanted)) return entryText == nullptr && entryId == static_cast<WORD>(reinterpret_cast<uintptr_t>(wanted));
  return entryText != nullptr && sameText(entryText, wanted);
}

// Handles are the entry's index + 1, stamped with the resource kind and the table's serial, so a
// handle of a table that a test has since replaced finds nothing.
uintptr_t handleFor(size_t index) {
  return (static_cast<uintptr_t>(HandleKind::Resource) << 28) | (static_cast<uintptr_t>(resourceTableSerial()) << 16) |
         (index + 1);
}

}  // namespace

const ResourceEntry* findResource(HMODULE module, LPCWSTR name, LPCWSTR type) {
  if (!isProgramModule(module) || name == nullptr || type == nullptr) return nullptr;
  ResourceTableView table = resourceTable();
  for (size_t i = 0; i < table.count; ++i) {
    const ResourceEntry& entry = table.entries[i];
    if (keyMatches(entry.typeName, entry.typeId, type) && keyMatches(entry.name, entry.nameId, name)) return &entry;
  }
  return nullptr;
}

const ResourceEntry* resourceFromHandle(uintptr_t handle) {
  if ((static_cast<uint64_t>(handle) >> 28) != static_cast<uint64_t>(HandleKind::Resource)) return nullptr;
  if (((handle >> 16) & 0xFFF) != resourceTableSerial()) return nullptr;
  size_t index = handle & 0xFFFF;
  ResourceTableView table = resourceTable();
  if (index == 0 || index > table.count) return nullptr;
  return &table.entries[index - 1];
}

}  // namespace device

using namespace device;

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  const ResourceEntry* entry = findResource(module, name, type);
  if (!entry) return nullptr;
  size_t index = static_cast<size_t>(entry - resourceTable().entries);
  if (index >= 0xFFFF) return nullptr;
  return toHandle<HRSRC>(handleFor(index));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  if (!isProgramModule(module) || !resourceFromHandle(fromHandle(resource))) return nullptr;
  return reinterpret_cast<HGLOBAL>(fromHandle(resource));
}

LPVOID LockResource(HGLOBAL data) {
  const ResourceEntry* entry = resourceFromHandle(reinterpret_cast<uintptr_t>(data));
  // The bytes are constant; the API hands them out as LPVOID, and the program only reads them.
  return entry ? const_cast<BYTE*>(entry->data) : nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  if (!isProgramModule(module)) return 0;
  const ResourceEntry* entry = resourceFromHandle(fromHandle(resource));
  return entry ? entry->size : 0;
}
