// Copying from bitmaps and frames of vertical bitmap strips onto a drawing surface.
#include "board/strip_drawing.h"

SIZE bitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || GetObjectW(bitmap, sizeof(info), &info) == 0) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

void BitmapSource::copyFrame(HDC surface, int32_t x, int32_t y, HBITMAP bitmap, int32_t frameIndex,
                             int32_t frameCount) {
  const SIZE size = bitmapSize(bitmap);
  const int32_t frameHeight = size.cy / frameCount;
  copy(surface, x, y, size.cx, frameHeight, bitmap, 0, frameIndex * frameHeight);
}
