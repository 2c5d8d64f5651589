// The off-screen bitmap that the main window's paint is drawn in before one copy to the window, kept
// from one paint to the next while the size stays the same.
#pragma once

#include "platform.h"

class OffScreenBuffer {
 public:
  OffScreenBuffer() = default;
  ~OffScreenBuffer() { release(); }
  OffScreenBuffer(const OffScreenBuffer&) = delete;
  OffScreenBuffer& operator=(const OffScreenBuffer&) = delete;

  // A memory context holding a bitmap of this size compatible with the reference surface: the one
  // kept from the last call when the size is the same, else a new one (whose pixels are then
  // unknown: isNew tells). Null when none can be had.
  HDC contextFor(HDC reference, int width, int height, bool& isNew);
  // Gives the bitmap and its context back.
  void release();

 private:
  HDC context_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};
