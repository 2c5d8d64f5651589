// Drawing: device contexts, bitmaps, brushes and pens on 32-bit pixel surfaces, every operation
// clipped to its surface (and, for a window's context, to the part of the window that is visible).
#pragma once

#include "device_types.h"

inline constexpr DWORD SRCCOPY = 0x00CC0020u;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

// A memory context compatible with `reference` (null: the screen). It starts with a 1x1 bitmap, the
// black pen and the white brush.
HDC CreateCompatibleDC(HDC reference);
// Ends a memory context, letting go of what is selected into it. A window's context is released by
// the window system instead (DeleteDC refuses it).
BOOL DeleteDC(HDC dc);
// A bitmap of width x height pixels (each 1..16384), filled with black; null when it cannot be made.
HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height);
// Selects a bitmap (memory contexts only), brush, pen or font into a context and returns the one it
// replaces (null on failure). A bitmap may be selected into several contexts at once.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a bitmap, brush, pen or font. Stock objects are left alone (TRUE); null, stale handles and
// contexts give FALSE. An object that is still selected into a context stays usable by that context
// until it is replaced there or the context ends; its handle is dead at once.
BOOL DeleteObject(HGDIOBJ object);
// For a bitmap, fills a BITMAP record (bmBits is null) and returns the bytes written (with a null
// buffer, the bytes it needs); 0 on failure and for other objects.
int GetObjectW(HGDIOBJ object, int bufferSize, LPVOID buffer);
HGDIOBJ GetStockObject(int which);

HBRUSH CreateSolidBrush(COLORREF color);
// The brush keeps its own copy of the bitmap's pixels. The pattern repeats from the context's origin:
// pixel (x, y) of a fill, in the context's coordinates, takes the pattern's pixel (x mod w, y mod h).
// For a memory context that is the bitmap's own origin; for a window's context, its client area's.
HBRUSH CreatePatternBrush(HBITMAP bitmap);

// Copies width x height pixels from (sourceX, sourceY) of `source` to (x, y) of `target`. Only SRCCOPY.
// Target pixels whose source lies outside the source's surface are left as they were; a copy within
// one surface behaves as if through a temporary copy.
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Fills the rectangle (right and bottom exclusive) with the brush; returns non-zero on success. The
// null brush fills nothing and succeeds.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outlines the rectangle with the selected pen and fills its inside with the selected brush.
// Right and bottom are exclusive: the outline covers columns left..right-1 and rows top..bottom-1.
// The null brush leaves the inside as it was; with the null pen the brush fills columns
// left..right-2 and rows top..bottom-2, as on the device.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
