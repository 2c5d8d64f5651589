// Files and folders of the device: backslash paths on a case-insensitive file system, and the
// program's own path.
#pragma once

#include "device_types.h"

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD FILE_SHARE_READ = 0x00000001u;
inline constexpr DWORD FILE_SHARE_WRITE = 0x00000002u;
inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010u;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080u;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

// The record that a folder search gives for each name it finds.
struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwOID;
  WCHAR cFileName[MAX_PATH];
};

// Opens or creates a file. Returns INVALID_HANDLE_VALUE on failure. Security attributes and the
// template file must be null. A file opened for writing with CREATE_ALWAYS or TRUNCATE_EXISTING is
// rewritten whole: the old bytes stay until CloseHandle, which puts the new ones in their place only
// if every write succeeded. Opening a name that differs only in case from an existing file opens
// (or, for CREATE_ALWAYS, replaces) that file; a new file gets the name as given. Paths must be
// absolute (start with a backslash); folders and names holding * or ? cannot be opened. Sharing
// modes are accepted and not enforced: the device runs one program.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD shareMode, LPVOID securityAttributes, DWORD creation,
                   DWORD flagsAndAttributes, HANDLE templateFile);
// The low 32 bits of the file's size; the high 32 bits go to *sizeHigh when it is not null.
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
// Reads up to bytesToRead bytes from the file's position; fewer only at the end of the file (0 there,
// with success). The count goes to *bytesRead when it is not null. Overlapped must be null.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead, LPVOID overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, DWORD* bytesWritten, LPVOID overlapped);
// Closes a file handle (a search is closed with FindClose). FALSE for a rewrite whose new bytes could
// not replace the old ones; the handle is closed all the same.
BOOL CloseHandle(HANDLE handle);

// Searches a folder with a pattern whose last element may hold * and ? (matched without regard to
// case; "*.*" matches every name). Every entry is reported, folders included, except "." and ".."
// and the temporary files of rewrites, in the order of their names' bytes. Returns INVALID_HANDLE_VALUE when nothing matches.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
BOOL FindClose(HANDLE search);

// The program's own full device path, in at most `capacity` characters with the terminator (a longer
// path is cut short). Returns the number of characters written, without the terminator. There is one
// module, so every module handle (null included) names the program.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR path, DWORD capacity);
