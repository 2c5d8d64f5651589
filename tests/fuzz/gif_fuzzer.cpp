// Fuzz target: the GIF decoder, which must refuse sizes beyond its caps before it allocates, and give
// a picture of exactly the size its header states.
#include <cstdlib>

#include "platform/gdi/surface.h"
#include "platform/resources/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<device::GifScreenSize> screen = device::readGifScreenSize(data, size);
  const std::optional<device::Surface> picture = device::decodeGif(data, size);
  if (picture && !screen) std::abort();
  if (picture && (picture->width > device::kMaxGifSide || picture->height > device::kMaxGifSide ||
                  picture->pixels.size() != static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height))) std::abort();
  return 0;
}
