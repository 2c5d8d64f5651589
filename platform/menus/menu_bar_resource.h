// Menu-bar resources: the RCDATA words that describe the shell's menu bar (the menu it drops down
// from and its buttons), read with every length checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "device_types.h"

namespace device {

inline constexpr WORD kNoPopup = 0xFFFF;
inline constexpr WORD kNoImage = 0xFFFE;

struct MenuBarButtonResource {
  WORD image = kNoImage;
  WORD command = 0;
  WORD state = 0;
  WORD style = 0;
  WORD stringId = 0;
  WORD popupIndex = kNoPopup;  // the position of its drop-down in the menu resource
};

struct MenuBarResource {
  WORD menuId = 0;
  std::vector<MenuBarButtonResource> buttons;
};

// The words, little-endian: the menu resource's id, the button count n, then seven words for each
// button (image, command, state, style, string id, 0, popup index). Null when the bytes are fewer
// than the count needs or the count is absurd for a bar of soft keys.
std::optional<MenuBarResource> readMenuBarResource(const uint8_t* bytes, size_t size);

}  // namespace device
