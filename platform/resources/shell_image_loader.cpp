// SHLoadImageResource: the shell's loader that turns a "GIF" resource into a bitmap.
#include "platform/resources/shell_image_loader.h"

#include <utility>

#include "platform/gdi/gdi_objects.h"
#include "platform/resources/gif_decoder.h"
#include "platform/resources/resource_lookup.h"

namespace device {

std::optional<Surface> loadGifResource(HINSTANCE instance, UINT id) {
  // MAKEINTRESOURCEW carries a 16-bit id, so a larger one is refused here: cast to WORD, 0x10001
  // would become 1 and find another resource.
  if (id == 0 || id > 0xFFFF) return std::nullopt;
  const ResourceEntry* entry = findResource(instance, MAKEINTRESOURCEW(static_cast<WORD>(id)), u"GIF");
  if (!entry) return std::nullopt;
  return decodeGif(entry->data, entry->size);
}

}  // namespace device

HBITMAP SHLoadImageResource(HINSTANCE instance, UINT id) {
  std::optional<device::Surface> pixels = device::loadGifResource(instance, id);
  // An id that is not found and data that decodeGif refuses both end as a null handle.
  return pixels ? device::createBitmapFromSurface(std::move(*pixels)) : nullptr;
}
