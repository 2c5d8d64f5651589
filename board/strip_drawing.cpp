// Copying from bitmaps and frames of vertical bitmap strips onto a drawing surface.
#include "board/strip_drawing.h"

SIZE bitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || GetObjectW(bitmap, sizeof(info), &info) == 0) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

BitmapSource::BitmapSource(HDC compatibleWith) : context_(CreateCompatibleDC(compatibleWith)) {}

BitmapSource::~BitmapSource() {
  if (context_ == nullptr) return;
  if (original_ != nullptr) SelectObject(context_, original_);
  DeleteDC(context_);
}

void BitmapSource::copy(HDC surface, int32_t x, int32_t y, int32_t width, int32_t height, HBITMAP bitmap,
                        int32_t sourceX, int32_t sourceY) {
  if (context_ == nullptr || bitmap == nullptr) return;
  if (bitmap != selected_) {
    // Without the bitmap selected the copy would come from whatever the context held before.
    HGDIOBJ previous = SelectObject(context_, bitmap);
    if (previous == nullptr) return;
    if (original_ == nullptr) original_ = previous;
    selected_ = bitmap;
  }
  BitBlt(surface, x, y, width, height, context_, sourceX, sourceY, SRCCOPY);
}

void BitmapSource::copyFrame(HDC surface, int32_t x, int32_t y, HBITMAP bitmap, int32_t frameIndex,
                             int32_t frameCount) {
  const SIZE size = bitmapSize(bitmap);
  const int32_t frameHeight = size.cy / frameCount;
  copy(surface, x, y, size.cx, frameHeight, bitmap, 0, frameIndex * frameHeight);
}
