// Menu-bar resources: reads the RCDATA words of a menu bar.
#include "platform/menus/menu_bar_resource.h"

namespace device {
namespace {

// A bar at the bottom of a pocket screen has room for a handful of buttons at most.
constexpr size_t kMaxButtons = 16;
constexpr size_t kWordsPerButton = 7;

WORD wordAt(const uint8_t* bytes, size_t index) {
  return static_cast<WORD>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

}  // namespace

std::optional<MenuBarResource> readMenuBarResource(const uint8_t* bytes, size_t size) {
  if (!bytes || size < 4) return std::nullopt;
  MenuBarResource bar;
  bar.menuId = wordAt(bytes, 0);
  size_t count = wordAt(bytes, 1);
  if (count > kMaxButtons || size < 2 * (2 + kWordsPerButton * count)) return std::nullopt;
  for (size_t i = 0; i < count; ++i) {
    size_t first = 2 + kWordsPerButton * i;
    MenuBarButtonResource button;
    button.image = wordAt(bytes, first);
    button.command = wordAt(bytes, first + 1);
    button.state = wordAt(bytes, first + 2);
    button.style = wordAt(bytes, first + 3);
    button.stringId = wordAt(bytes, first + 4);
    button.popupIndex = wordAt(bytes, first + 6);
    bar.buttons.push_back(button);
  }
  return bar;
}

}  // namespace device
