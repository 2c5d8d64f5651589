// The kept off-screen bitmap and its memory context.
#include "view/off_screen_buffer.h"

// Hands out the kept context while the size matches and otherwise rebuilds it through release,
// which also clears a half-built pair.
HDC OffScreenBuffer::contextFor(HDC reference, int width, int height, bool& isNew) {
  isNew = false;
  if (context_ != nullptr && width == width_ && height == height_) return context_;
  release();
  isNew = true;
  bitmap_ = CreateCompatibleBitmap(reference, width, height);
  if (bitmap_ == nullptr) return nullptr;
  context_ = CreateCompatibleDC(nullptr);
  if (context_ == nullptr) {
    release();
    return nullptr;
  }
  original_ = SelectObject(context_, bitmap_);
  // The size is recorded only once both objects exist.
  width_ = width;
  height_ = height;
  return context_;
}

void OffScreenBuffer::release() {
  if (context_ != nullptr) {
    // The bitmap must be deselected before it can be deleted.
    SelectObject(context_, original_);
    DeleteDC(context_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  context_ = nullptr;
  bitmap_ = nullptr;
  original_ = nullptr;
  width_ = 0;
  height_ = 0;
}
