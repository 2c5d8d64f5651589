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

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

// A memory context compatible with `reference` (null: the screen). It starts with a 1x1 bitmap.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
// A bitmap of width x height pixels, filled with black.
HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height);
// Selects a bitmap, brush or pen into a context and returns the one it replaces (null on failure).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a bitmap, brush, pen or font; stock objects and null are accepted and left alone.
BOOL DeleteObject(HGDIOBJ object);
// For a bitmap, fills a BITMAP record (bmBits is null) and returns the bytes written; 0 on failure.
int GetObjectW(HGDIOBJ object, int bufferSize, LPVOID buffer);
HGDIOBJ GetStockObject(int which);

HBRUSH CreateSolidBrush(COLORREF color);
// The brush keeps its own copy of the bitmap's pixels; the pattern repeats from the surface origin.
HBRUSH CreatePatternBrush(HBITMAP bitmap);

// Copies width x height pixels from (sourceX, sourceY) of `source` to (x, y) of `target`. Only SRCCOPY.
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Fills the rectangle (right and bottom exclusive) with the brush; returns non-zero on success.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outlines the rectangle with the selected pen and fills its inside with the selected brush.
// Right and bottom are exclusive: the outline covers columns left..right-1 and rows top..bottom-1.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
