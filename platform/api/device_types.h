// Basic types, handles and records shared by every part of the device's API.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using INT = int32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using ATOM = uint16_t;
using COLORREF = uint32_t;
using WCHAR = char16_t;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HRESULT = int32_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles are opaque values looked up in the layer's tables (with a generation count, so a stale or
// forged handle makes a call fail); they are never pointers to anything and are never dereferenced.
using HANDLE = void*;
using HGDIOBJ = void*;
#define CABLORA_DECLARE_HANDLE(name) \
  struct name##__;                   \
  using name = name##__*
CABLORA_DECLARE_HANDLE(HWND);
CABLORA_DECLARE_HANDLE(HDC);
CABLORA_DECLARE_HANDLE(HBITMAP);
CABLORA_DECLARE_HANDLE(HBRUSH);
CABLORA_DECLARE_HANDLE(HPEN);
CABLORA_DECLARE_HANDLE(HFONT);
CABLORA_DECLARE_HANDLE(HMENU);
CABLORA_DECLARE_HANDLE(HINSTANCE);
CABLORA_DECLARE_HANDLE(HRSRC);
CABLORA_DECLARE_HANDLE(HICON);
#undef CABLORA_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HGLOBAL = HANDLE;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

// Right and bottom are exclusive.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

constexpr WORD LOWORD(uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(MAKELONG(low, high)); }

// Colours are 0x00BBGGRR.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFF); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFF); }

// The largest device path, terminator included.
inline constexpr int MAX_PATH = 260;
