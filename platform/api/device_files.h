// Files and folders of the device: backslash paths on a case-insensitive file system, and the
// program's own path.
#pragma once

#include "device_types.h"

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD FILE_SHARE_READ = 0x00000001u;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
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
// template file must be null. Opening a name that differs only in case from an existing file opens
// (or, for CREATE_ALWAYS, replaces) that file.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD shareMode, LPVOID securityAttributes, DWORD creation,
                   DWORD flagsAndAttributes, HANDLE templateFile);
// The low 32 bits of the file's size; the high 32 bits go to *sizeHigh when it is not null.
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead, LPVOID overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, DWORD* bytesWritten, LPVOID overlapped);
BOOL CloseHandle(HANDLE handle);

// Searches a folder with a pattern whose last element may hold * and ? (matched without regard to
// case). Returns INVALID_HANDLE_VALUE when nothing matches.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
BOOL FindClose(HANDLE search);

// The program's own full device path, in at most `capacity` characters with the terminator.
// Returns the number of characters written, without the terminator.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR path, DWORD capacity);
