// Copying runs and rows of pixels between surfaces, for the drawing operations.
#pragma once

#include "platform/gdi/surface.h"

namespace device {

// `rows` rows of `width` pixels, between surfaces `toStride` and `fromStride` pixels wide; the two
// areas must not overlap. Board tiles are rows of a couple of dozen pixels, copied thousands of times a
// repaint, so the way to copy a row is chosen once for all of them.
void copyRows(Pixel* to, int toStride, const Pixel* from, int fromStride, int width, int rows);
// One run of `count` pixels, such as a piece of a pattern brush's row (a pattern is a few pixels wide).
void copyRun(Pixel* to, const Pixel* from, int count);

}  // namespace device
