// Copying from bitmaps and frames of vertical bitmap strips onto a drawing surface: the board's tiles and
// the view's mode labels, panels and icons all go through it.
#pragma once

#include <cstdint>

#include "platform.h"

// The size of a bitmap; 0 x 0 for an empty handle.
SIZE bitmapSize(HBITMAP bitmap);

// One memory context that any number of copies are made from, so a drawing of many pieces (the
// information panel's bitmaps and digits) makes one context instead of one per piece. The bitmap last
// copied from stays selected until the next copy from another or the end, when the context's own
// bitmap is selected back.
class BitmapSource {
 public:
  // A context compatible with the given one (null: with the screen).
  explicit BitmapSource(HDC compatibleWith = nullptr);
  ~BitmapSource();
  BitmapSource(const BitmapSource&) = delete;
  BitmapSource& operator=(const BitmapSource&) = delete;

  // Copies a rectangle of a bitmap to (x, y) of the surface as a plain copy; nothing is drawn when the
  // bitmap cannot be selected.
  void copy(HDC surface, int32_t x, int32_t y, int32_t width, int32_t height, HBITMAP bitmap, int32_t sourceX,
            int32_t sourceY);
  // Copies frame frameIndex of a bitmap holding frameCount frames stacked vertically to (x, y).
  void copyFrame(HDC surface, int32_t x, int32_t y, HBITMAP bitmap, int32_t frameIndex, int32_t frameCount);

 private:
  HDC context_ = nullptr;
  HGDIOBJ original_ = nullptr;  // the context's own bitmap, selected back before it goes
  HBITMAP selected_ = nullptr;
};

// Inline: a board cell drawn without a kept context makes, uses and drops one for each copy.
inline BitmapSource::BitmapSource(HDC compatibleWith) : context_(CreateCompatibleDC(compatibleWith)) {}

inline BitmapSource::~BitmapSource() {
  if (context_ == nullptr) return;
  if (original_ != nullptr) SelectObject(context_, original_);
  DeleteDC(context_);
}

inline void BitmapSource::copy(HDC surface, int32_t x, int32_t y, int32_t width, int32_t height, HBITMAP bitmap,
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
