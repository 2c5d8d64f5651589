// Text conversion into UTF-16 from UTF-8 and from the system's single-byte code page (Windows-1252).
#pragma once

#include "device_types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

// Converts byteCount bytes (-1: up to and with a terminating 0). With outCount 0 it only returns the
// number of UTF-16 units needed; otherwise it writes at most outCount units and returns how many it
// wrote, or 0 when they do not fit. Invalid bytes become U+FFFD; nothing past the input is read.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* bytes, int byteCount, LPWSTR out, int outCount);
