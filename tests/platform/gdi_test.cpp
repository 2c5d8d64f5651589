// Pixel tests of the drawing layer: contexts, bitmaps, brushes, pens, BitBlt, FillRect and Rectangle,
// on small surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_objects.h"

namespace {

using device::Pixel;
using device::Surface;

// Canvases start out filled with this value, so a pixel that still holds it was not written. It
// must differ from the colours the tests draw, and the numbered surfaces used here are too small
// to reach it.
constexpr Pixel kMarker = 0x123456;

// A memory context with its own bitmap of the given pixels; both end with the fixture.
class MemoryCanvas {
 public:
  // The context's original bitmap is kept because the destructor has to select it again before it
  // deletes anything.
  explicit MemoryCanvas(Surface pixels) {
    bitmap_ = device::createBitmapFromSurface(std::move(pixels));
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
  }
  MemoryCanvas(int width, int height, Pixel fill = kMarker) : MemoryCanvas(Surface(width, height, fill)) {}
  ~MemoryCanvas() {
    // Putting the original bitmap back first means that this canvas's bitmap is no longer in use
    // by the context when it is deleted.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  // This is the bitmap's live surface, not a snapshot, so drawing through dc() shows up here at
  // once. A test that needs the earlier pixels must copy them before it draws.
  Surface& pixels() const { return *device::bitmapSurface(bitmap_); }
  Pixel at(int x, int y) const { return pixels().at(x, y); }

 private:
  HBITMAP bitmap_;
  HDC dc_;
  HGDIOBJ previous_;
};

// A surface whose every pixel differs: 0x00yyxx + base.
Surface numbered(int width, int height, Pixel base = 0x100000) {
  // With the default base, pixel (3, 2) holds 0x100203, so a failed comparison shows which source
  // pixel landed in the wrong place.
  Surface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.at(x, y) = base + (static_cast<Pixel>(y) << 8) + static_cast<Pixel>(x);
  return surface;
}

// Comparing surfaces as text makes a failure print both of them as rows of hex pixels. Each row
// ends in a line break, so surfaces of different shape also differ.
std::string describe(const Surface& surface) {
  std::string text;
  char cell[16];
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      std::snprintf(cell, sizeof cell, "%06X ", surface.at(x, y));
      text += cell;
    }
    text += '\n';
  }
  return text;
}

TEST(Bitmaps, NewBitmapsAreBlackAndReportTheirSize) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 7, 3);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 7);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_EQ(info.bmBits, nullptr);
  // A null buffer asks for the size needed, while a buffer one byte too small gets 0 instead of a
  // partly filled struct.
  EXPECT_EQ(GetObjectW(bitmap, 0, nullptr), static_cast<int>(sizeof info));
  EXPECT_EQ(GetObjectW(bitmap, sizeof info - 1, &info), 0);
  for (Pixel pixel : device::bitmapSurface(bitmap)->pixels) EXPECT_EQ(pixel, 0x000000u);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), 0);
  // A zero width, a negative height and an oversized width each yield no bitmap at all.
  for (auto size : {std::pair{0, 5}, std::pair{5, -1}, std::pair{20000, 1}})
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, size.first, size.second), nullptr);
}

TEST(Contexts, AMemoryContextStartsWithA1x1BitmapAndSelectingReturnsThePrevious) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HBITMAP first = CreateCompatibleBitmap(dc, 2, 2);
  HBITMAP second = CreateCompatibleBitmap(dc, 3, 3);
  // The built-in bitmap is reachable only as the return value of the first selection, so it is
  // kept for inspection and for restoring later.
  HGDIOBJ original = SelectObject(dc, first);
  BITMAP info{};
  ASSERT_EQ(GetObjectW(original, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmHeight, 1);
  EXPECT_EQ(SelectObject(dc, second), first);
  // Restoring the original releases both test bitmaps from the context before they are deleted
  // below.
  EXPECT_EQ(SelectObject(dc, original), second);
  EXPECT_TRUE(DeleteObject(original)) << "stock objects are left alone";
  EXPECT_EQ(GetObjectW(original, sizeof info, &info), static_cast<int>(sizeof info));
  // Each first selection returns the default it replaces, which reveals that a new context starts
  // with the black pen, the white brush and the system font.
  HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
  EXPECT_EQ(pen, GetStockObject(BLACK_PEN));
  HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  EXPECT_EQ(brush, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(dc, dc), nullptr) << "a context is not selectable";
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(first));
  EXPECT_TRUE(DeleteObject(second));
}

// The reference copy: target pixel (tx, ty) takes source (tx - x + sx, ty - y + sy) when that lies in
// the copied rectangle and on the source.
Surface expectedCopy(const Surface& target, const Surface& source, int x, int y, int w, int h, int sx, int sy) {
  // Starting from a copy of the target leaves uncovered pixels as they were. Because reads come
  // from source and writes go to result, the answer stays right even when target and source are
  // the same surface.
  Surface result = target;
  for (int ty = 0; ty < target.height; ++ty)
    for (int tx = 0; tx < target.width; ++tx) {
      // For a copy to (-2, -1) from source (0, 0), target pixel (0, 0) takes source (2, 1): what
      // is clipped off the target also shifts where reading starts.
      int fx = tx - x + sx, fy = ty - y + sy;
      bool inCopy = tx >= x && tx < x + w && ty >= y && ty < y + h;
      if (inCopy && source.contains(fx, fy)) result.at(tx, ty) = source.at(fx, fy);
    }
  return result;
}

TEST(BitBlt, ClipsAtEveryEdgeOfSourceAndTarget) {
  struct Case {
    const char* name;
    int x, y, w, h, sx, sy;
  };
  // Clipping is not a failure: BitBlt must return true for each of these, even where no pixel is
  // copied. With source start (-2, -1) and target start (1, 1), source pixel (0, 0) lands on
  // target (3, 2), and the target pixels before it stay untouched.
  const Case cases[] = {
      {"inside", 1, 1, 3, 3, 0, 0},
      {"off the target's left and top", -2, -1, 4, 4, 0, 0},
      {"off the target's right and bottom", 4, 3, 4, 4, 0, 0},
      {"larger than both", -3, -3, 20, 20, 0, 0},
      {"source from the left and top of the source", 1, 1, 4, 4, -2, -1},
      {"source past the source's right and bottom", 0, 0, 4, 4, 2, 3},
      {"source entirely outside", 0, 0, 3, 3, 9, 9},
      {"target entirely outside", 7, 0, 3, 3, 0, 0},
      {"empty", 1, 1, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryCanvas source(numbered(4, 4));
    MemoryCanvas target(6, 5);
    // The expected picture must be worked out before the BitBlt, since pixels() refers to the
    // surface about to change.
    Surface expected = expectedCopy(target.pixels(), source.pixels(), c.x, c.y, c.w, c.h, c.sx, c.sy);
    EXPECT_TRUE(BitBlt(target.dc(), c.x, c.y, c.w, c.h, source.dc(), c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(describe(target.pixels()), describe(expected));
  }
}

// Rows are copied in different ways by their width (a few pixels, tile-sized runs, long rows): every
// width up to past the longest short row lands exactly, with nothing written beside it.
TEST(BitBlt, CopiesRowsOfEveryWidthExactly) {
  // The widest copy reads source columns 1 to 70 of 72 and writes target columns 2 to 71 of 76.
  // Margins remain on all sides of the target, so a write past either end of a row is caught.
  for (int width = 1; width <= 70; ++width) {
    SCOPED_TRACE("width " + std::to_string(width));
    MemoryCanvas source(numbered(72, 3));
    MemoryCanvas target(76, 4);
    Surface expected = expectedCopy(target.pixels(), source.pixels(), 2, 1, width, 2, 1, 0);
    EXPECT_TRUE(BitBlt(target.dc(), 2, 1, width, 2, source.dc(), 1, 0, SRCCOPY));
    ASSERT_EQ(describe(target.pixels()), describe(expected));
  }
}

TEST(BitBlt, RefusesOtherOperationsAndBadContexts) {
  MemoryCanvas source(numbered(2, 2));
  MemoryCanvas target(2, 2);
  // Any raster operation code other than SRCCOPY stands for the unsupported ones here.
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 0x00EE0086));
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 2, 2, source.dc(), 0, 0, SRCCOPY));
  // A negative width is refused, unlike the zero width in the clipping cases, which succeeds and
  // copies nothing.
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, -1, 2, source.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(target.at(0, 0), kMarker);
}

TEST(BitBlt, OverlappingCopiesWithinOneSurfaceActLikeACopyThroughATemporary) {
  struct Case {
    int x, y, sx, sy;
  };
  // The shifts go right, left, down, up and diagonally, so no single copying order suits them all.
  // Moving right by one while copying left to right would read pixels already overwritten and
  // smear the first one along the row.
  for (const Case& c : {Case{1, 0, 0, 0}, Case{0, 0, 1, 0}, Case{0, 1, 0, 0}, Case{0, 0, 0, 1}, Case{1, 1, 0, 0}}) {
    MemoryCanvas canvas(numbered(5, 5));
    Surface expected = expectedCopy(canvas.pixels(), canvas.pixels(), c.x, c.y, 4, 4, c.sx, c.sy);
    EXPECT_TRUE(BitBlt(canvas.dc(), c.x, c.y, 4, 4, canvas.dc(), c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(describe(canvas.pixels()), describe(expected)) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
  }
}

TEST(FillRect, SolidBrushFillsExactlyTheRectangleClippedToTheSurface) {
  MemoryCanvas canvas(5, 4);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // On the 5x4 canvas only columns 3 and 4 of rows 0 and 1 remain of this rectangle.
  RECT rect{3, -2, 9, 2};
  EXPECT_EQ(FillRect(canvas.dc(), &rect, red), 1);
  // Pixels hold red in the highest of their three colour bytes, so RGB(255, 0, 0) must read back
  // as 0xFF0000.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(canvas.at(x, y), (x >= 3 && y < 2) ? 0xFF0000u : kMarker) << x << "," << y;
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_EQ(FillRect(canvas.dc(), &rect, red), 0) << "a deleted brush is stale";
  EXPECT_FALSE(DeleteObject(red));
}

TEST(FillRect, TheNullBrushFillsNothing) {
  MemoryCanvas canvas(3, 3);
  RECT rect{0, 0, 3, 3};
  // Painting nothing still counts as success, so the result must not be 0 as it is for a stale
  // brush.
  EXPECT_NE(FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 0);
  for (Pixel pixel : canvas.pixels().pixels) EXPECT_EQ(pixel, kMarker);
}

// A 3x2 pattern whose pixels name their own place.
HBRUSH numberedPatternBrush() {
  // The bitmap is altered and deleted once the brush exists. A brush that shared its pixels would
  // show kMarker at the first pixel of each repeat and fail the callers' comparisons. The caller
  // deletes the returned brush.
  HBITMAP pattern = device::createBitmapFromSurface(numbered(3, 2, 0xA00000));
  HBRUSH brush = CreatePatternBrush(pattern);
  device::bitmapSurface(pattern)->at(0, 0) = kMarker;  // the brush has its own copy
  DeleteObject(pattern);
  return brush;
}

// Takes a position already reduced to the pattern, x from 0 to 2 and y from 0 to 1. The base must
// match the one in numberedPatternBrush.
Pixel patternAt(int x, int y) { return 0xA00000 + (static_cast<Pixel>(y) << 8) + static_cast<Pixel>(x); }

TEST(FillRect, PatternsRepeatFromTheSurfaceOriginWhereverTheFillStarts) {
  MemoryCanvas canvas(8, 6);
  HBRUSH brush = numberedPatternBrush();
  RECT rect{1, 1, 7, 5};
  EXPECT_EQ(FillRect(canvas.dc(), &rect, brush), 1);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
      // The first filled pixel (1, 1) must be 0xA00101. A pattern anchored at the rectangle's
      // corner would put 0xA00000 there.
      EXPECT_EQ(canvas.at(x, y), inside ? patternAt(x % 3, y % 2) : kMarker) << x << "," << y;
    }
  DeleteObject(brush);
}

// A pattern row is built from one period and copies of what is already filled, and rows from one
// pattern height above: every start, width and height lands on the pattern, nothing beside it.
TEST(FillRect, PatternFillsOfEveryStartAndSizeRepeatExactly) {
  HBRUSH brush = numberedPatternBrush();
  // Four starts cover each phase of the 3-pixel period and one wrap. The heights lie below, at and
  // above the pattern's height of 2. The largest fill ends before column 43 and row 8, which
  // leaves a border to catch stray writes.
  for (int left = 0; left < 4; ++left)
    for (int width = 1; width <= 40; ++width)
      for (int height : {1, 2, 3, 7}) {
        SCOPED_TRACE(std::to_string(left) + " " + std::to_string(width) + "x" + std::to_string(height));
        MemoryCanvas canvas(46, 9);
        RECT rect{left, 1, left + width, 1 + height};
        EXPECT_EQ(FillRect(canvas.dc(), &rect, brush), 1);
        for (int y = 0; y < 9; ++y)
          for (int x = 0; x < 46; ++x) {
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            ASSERT_EQ(canvas.at(x, y), inside ? patternAt(x % 3, y % 2) : kMarker) << x << "," << y;
          }
      }
  DeleteObject(brush);
}

TEST(FillRect, AContextWithAnOriginAnchorsPatternsThereAndHonoursItsClip) {
  Surface screen(10, 8, kMarker);
  // The clip is in surface coordinates and has two parts, so the fill is broken into separate
  // pieces that must still agree on the pattern's phase.
  device::Region clip = device::Region::fromRects({{0, 0, 10, 3}, {0, 5, 4, 8}});
  HDC dc = device::createSurfaceDC(screen, POINT{2, 1}, clip);
  ASSERT_NE(dc, nullptr);
  HBRUSH brush = numberedPatternBrush();
  RECT client{-1, -1, 6, 6};  // surface 1..8 by 0..7
  EXPECT_EQ(FillRect(dc, &client, brush), 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      bool drawn = x >= 1 && x < 8 && y < 7 && clip.contains(x, y);
      // The pattern starts at surface point (2, 1), so pixels left of or above it give negative
      // differences, and % keeps their sign. Adding the period corrects this: for x = 1, -1 % 3 is
      // -1, then 2, the last pattern column.
      int px = ((x - 2) % 3 + 3) % 3, py = ((y - 1) % 2 + 2) % 2;
      EXPECT_EQ(screen.at(x, y), drawn ? patternAt(px, py) : kMarker) << x << "," << y;
    }
  // The refused DeleteDC must leave the context alive, or the release on the next line would fail.
  EXPECT_FALSE(DeleteDC(dc)) << "a surface context is released by its maker";
  EXPECT_TRUE(device::releaseSurfaceDC(dc));
  EXPECT_EQ(FillRect(dc, &client, brush), 0);
  DeleteObject(brush);
}

TEST(Clipping, EveryOperationStaysInsideTheClipRegion) {
  Surface screen(8, 8, kMarker);
  HDC dc = device::createSurfaceDC(screen, POINT{0, 0}, device::Region(RECT{2, 2, 6, 6}));
  MemoryCanvas source(numbered(8, 8));
  EXPECT_TRUE(BitBlt(dc, 0, 0, 8, 8, source.dc(), 0, 0, SRCCOPY));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(screen.at(x, y), (x >= 2 && x < 6 && y >= 2 && y < 6) ? source.at(x, y) : kMarker) << x << "," << y;

  // The new clip replaces the old one rather than narrowing it: the two share no pixel, yet column
  // 0 is drawn below.
  device::setSurfaceDCClip(dc, device::Region(RECT{0, 0, 1, 8}));
  SelectObject(dc, GetStockObject(WHITE_PEN));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(Rectangle(dc, 0, 0, 8, 8));
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(screen.at(0, y), 0xFFFFFFu);
    // Column 2 still shows the earlier BitBlt within the old clip. The black brush would have
    // painted over it if the rectangle had ignored the new clip.
    EXPECT_EQ(screen.at(2, y), y >= 2 && y < 6 ? source.at(2, y) : kMarker) << "outside the new clip";
    EXPECT_EQ(screen.at(7, y), kMarker) << "outside the new clip";
  }
  device::releaseSurfaceDC(dc);
}

TEST(Rectangle, TheCursorOutlineCoversPixels1To21OfA24x24Tile) {
  MemoryCanvas tile(24, 24, 0x000000);
  SelectObject(tile.dc(), GetStockObject(WHITE_PEN));
  SelectObject(tile.dc(), GetStockObject(HOLLOW_BRUSH));
  // Right and bottom are exclusive, so 22 puts the last outline pixel at 21. The hollow brush
  // leaves the black inside alone.
  EXPECT_TRUE(Rectangle(tile.dc(), 1, 1, 22, 22));
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      bool inSquare = x >= 1 && x <= 21 && y >= 1 && y <= 21;
      bool onOutline = inSquare && (x == 1 || x == 21 || y == 1 || y == 21);
      EXPECT_EQ(tile.at(x, y), onOutline ? 0xFFFFFFu : 0x000000u) << x << "," << y;
    }
}

TEST(Rectangle, PenOutlinesAndBrushFillsTheInside) {
  struct Case {
    int pen;
    int brush;
    const char* rows[5];
  };
  // W white, B black, . untouched; rectangle (1,1)-(5,4) on a 6x5 canvas.
  const Case cases[] = {
      {WHITE_PEN, BLACK_BRUSH, {"......", ".WWWW.", ".WBBW.", ".WWWW.", "......"}},
      {BLACK_PEN, NULL_BRUSH, {"......", ".BBBB.", ".B..B.", ".BBBB.", "......"}},
      {NULL_PEN, WHITE_BRUSH, {"......", ".WWW..", ".WWW..", "......", "......"}},
  };
  // With a pen the shape covers columns 1 to 4 and rows 1 to 3. With the null pen the fill stops
  // one column and one row earlier, at column 3 and row 2, instead of growing into the place of
  // the outline.
  for (const Case& c : cases) {
    MemoryCanvas canvas(6, 5);
    SelectObject(canvas.dc(), GetStockObject(c.pen));
    SelectObject(canvas.dc(), GetStockObject(c.brush));
    EXPECT_TRUE(Rectangle(canvas.dc(), 1, 1, 5, 4));
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) {
        char want = c.rows[y][x];
        // A '.' falls through to kMarker, the canvas's initial fill.
        Pixel expected = want == 'W' ? 0xFFFFFF : want == 'B' ? 0x000000 : kMarker;
        EXPECT_EQ(canvas.at(x, y), expected) << "pen " << c.pen << " brush " << c.brush << " at " << x << "," << y;
      }
  }
}

TEST(Rectangle, ThinRectanglesAreAllOutline) {
  MemoryCanvas canvas(4, 4);
  SelectObject(canvas.dc(), GetStockObject(WHITE_PEN));
  // The rectangle is one pixel wide, so its left and right edges are both column 1 and no inside
  // is left.
  EXPECT_TRUE(Rectangle(canvas.dc(), 1, 0, 2, 4));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(canvas.at(1, y), 0xFFFFFFu);
  EXPECT_EQ(canvas.at(0, 0), kMarker);
  EXPECT_EQ(canvas.at(2, 0), kMarker);
}

TEST(Objects, ADeletedBitmapStaysUsableByTheContextItIsSelectedInto) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  HGDIOBJ original = SelectObject(dc, bitmap);
  // Deleting ends the handle but not the pixels: the context goes on drawing to them and serving
  // as a BitBlt source until another bitmap is selected.
  EXPECT_TRUE(DeleteObject(bitmap));
  BITMAP info{};
  EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), 0) << "the handle is dead at once";
  RECT all{0, 0, 2, 2};
  EXPECT_EQ(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 1);
  MemoryCanvas copy(2, 2);
  EXPECT_TRUE(BitBlt(copy.dc(), 0, 0, 2, 2, dc, 0, 0, SRCCOPY));
  EXPECT_EQ(copy.at(1, 1), 0xFFFFFFu);
  // The selection still reports the old handle value, though that handle no longer works for
  // anything else.
  EXPECT_EQ(SelectObject(dc, original), bitmap);
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr) << "a dead handle cannot be selected again";
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(Objects, StaleAndForgedHandlesFailEverywhere) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(DeleteDC(dc));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  RECT rect{0, 0, 1, 1};
  auto forged = reinterpret_cast<HDC>(uintptr_t{0x3FFF0001});
  // The three bad contexts are one that has been deleted, one that was never created, and null.
  // Each call must report failure through its own return value.
  for (HDC bad : {dc, forged, static_cast<HDC>(nullptr)}) {
    EXPECT_FALSE(DeleteDC(bad));
    EXPECT_EQ(FillRect(bad, &rect, brush), 0);
    EXPECT_FALSE(Rectangle(bad, 0, 0, 1, 1));
    EXPECT_EQ(SelectObject(bad, brush), nullptr);
    EXPECT_FALSE(BitBlt(bad, 0, 0, 1, 1, bad, 0, 0, SRCCOPY));
    // Null is a valid argument here, as MemoryCanvas relies on it to make its context, so the null
    // round passes the forged handle instead.
    EXPECT_EQ(CreateCompatibleDC(bad == nullptr ? forged : bad), nullptr);
  }
  MemoryCanvas canvas(1, 1);
  EXPECT_FALSE(DeleteObject(canvas.dc())) << "a context is ended with DeleteDC";
  EXPECT_FALSE(DeleteObject(nullptr));
  // Handles are checked for the kind of object they name, so a live brush cast to a bitmap handle
  // is still refused.
  EXPECT_EQ(CreatePatternBrush(reinterpret_cast<HBITMAP>(brush)), nullptr) << "a brush is no bitmap";
  EXPECT_EQ(GetObjectW(brush, sizeof(BITMAP), &rect), 0);
  EXPECT_EQ(GetStockObject(99), nullptr);
  DeleteObject(brush);
}

TEST(Objects, BitmapsMadeFromSurfacesShareTheirPixels) {
  HBITMAP bitmap = device::createBitmapFromSurface(numbered(3, 2));
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  // The rectangle covers just pixel (2, 1). The neighbour at (1, 1) must keep its numbered value,
  // 0x100101.
  RECT one{2, 1, 3, 2};
  FillRect(dc, &one, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(device::bitmapSurface(bitmap)->at(2, 1), 0x000000u);
  EXPECT_EQ(device::bitmapSurface(bitmap)->at(1, 1), 0x100101u);
  DeleteDC(dc);
  DeleteObject(bitmap);
  // Once the bitmap is deleted its handle no longer leads to a surface, so any reference taken
  // from bitmapSurface must not be used past that point.
  EXPECT_EQ(device::bitmapSurface(bitmap), nullptr);
  EXPECT_EQ(device::createBitmapFromSurface(Surface()), nullptr);
}

TEST(Rects, HelpersFollowTheExclusiveEdges) {
  RECT r;
  EXPECT_TRUE(SetRect(&r, 10, 20, 110, 70));
  // Negative amounts shrink the rectangle on all four sides: 10, 20, 110, 70 becomes 14, 24, 106,
  // 66. The offset below then moves it without changing its size.
  EXPECT_TRUE(InflateRect(&r, -4, -4));
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{14, 24, 106, 66}));
  EXPECT_TRUE(OffsetRect(&r, -14, 1));
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{0, 25, 92, 67}));
  // The left and top edges belong to the rectangle. Right (92) and bottom (67) do not, as the next
  // two checks show.
  EXPECT_TRUE(PtInRect(&r, POINT{0, 25}));
  EXPECT_FALSE(PtInRect(&r, POINT{92, 30}));
  EXPECT_FALSE(PtInRect(&r, POINT{10, 67}));
  RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{10, 0, 20, 10}, out{1, 1, 1, 1};
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  EXPECT_EQ((std::vector<LONG>{out.left, out.top, out.right, out.bottom}), (std::vector<LONG>{5, 5, 10, 10}));
  // The output still holds the previous intersection at this point, so the zeros checked next show
  // that a failed call clears it.
  EXPECT_FALSE(IntersectRect(&out, &a, &c)) << "touching rectangles share no pixel";
  EXPECT_EQ((std::vector<LONG>{out.left, out.top, out.right, out.bottom}), (std::vector<LONG>{0, 0, 0, 0}));
  // Either dimension alone makes a rectangle empty: the first has width 0 and height 6, the second
  // a right edge left of its left edge.
  RECT flat{3, 3, 3, 9}, inverted{5, 5, 4, 9};
  EXPECT_TRUE(IsRectEmpty(&flat));
  EXPECT_TRUE(IsRectEmpty(&inverted));
  EXPECT_FALSE(IsRectEmpty(&a));
}

}  // namespace
