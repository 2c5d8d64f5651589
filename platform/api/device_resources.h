// The program's resources as the device offers them: finding, loading and sizing a resource, the
// string table, GIF artwork loaded as bitmaps, and the table the resource compiler fills.
#pragma once

#include "device_types.h"

// A resource type or name is either a string or a number below 0x10000 smuggled in the pointer.
inline LPWSTR MAKEINTRESOURCEW(WORD id) { return reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCWSTR name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }

#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)
#define RT_HTML MAKEINTRESOURCEW(23)

// Finds a resource of the program's module by name and type (each a string or a number; string
// names and types compare without regard to case). A null module means the program's own module;
// any other module handle finds nothing. Returns null when there is no such resource.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's data handle; its bytes stay valid for the whole run and are never freed.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The first byte of the resource's data (read-only), or null for a bad handle.
LPVOID LockResource(HGLOBAL data);
// The resource's size in bytes; 0 for a bad handle.
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string-table text `id` into buffer: at most bufferMax - 1 characters and a terminator.
// Returns the number of characters copied; 0 (and an empty buffer) when there is no such text.
// With bufferMax 0, buffer receives a read-only pointer to the whole text (not terminated) and the
// result is its full length.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

// The shell's loader for "GIF" resources: decodes GIF `id` into a new bitmap. Null when there is no
// such resource, or when it is not a GIF of a sensible size (at most 4096 pixels on a side).
HBITMAP SHLoadImageResource(HINSTANCE instance, UINT id);

// One resource of the program, as the resource compiler writes it. Its type and its name are each
// either a number (the string pointer is null) or a string (the number is 0). Language 0 is neutral.
// Strings of the string table are one resource of type RT_STRING per text id, UTF-16LE without a
// terminator.
struct ResourceEntry {
  LPCWSTR typeName;
  WORD typeId;
  LPCWSTR name;
  WORD nameId;
  WORD language;
  const BYTE* data;
  DWORD size;
};

// The program's resource table: defined by the generated source of the program's resources, found
// by the device at link time. A build without the program's resources sees no resources at all.
extern const ResourceEntry cabloraResourceTable[];
extern const size_t cabloraResourceCount;
