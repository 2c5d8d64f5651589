// Test and benchmark support: a bitmap selected into a memory context of its own, the surface that
// board drawings and copy baselines draw on without a window.
#pragma once

#include "platform.h"

// Owns the bitmap and the context; both go, the context's own bitmap selected back first, with it.
class MemorySurface {
 public:
  explicit MemorySurface(HBITMAP bitmap)
      : bitmap_(bitmap), dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, bitmap_)) {}
  ~MemorySurface() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }

 private:
  HBITMAP bitmap_;  // before the context: the context selects it as it is made
  HDC dc_;
  HGDIOBJ previous_;
};
