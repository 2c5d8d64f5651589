// Menus in the classic binary menu-template layout that the device's menu loader reads.
//
// The layout: a header of two words (version 0, header offset 0), then the items of the top level,
// each popup followed at once by its own items. Every item starts with a flags word: 0x10 marks a
// popup, 0x80 the last item of its level. A plain item then has its command id word; a popup has
// none. Then the item's text, UTF-16LE with a terminating 0. A separator is a plain item with flags
// 0 (or 0x80 when last), id 0 and an empty text. All words are little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

inline constexpr uint16_t kMenuPopup = 0x10;
inline constexpr uint16_t kMenuLast = 0x80;

struct MenuNode {
  enum class Kind { Popup, Item, Separator };
  Kind kind = Kind::Item;
  std::u16string text;
  uint16_t id = 0;
  std::vector<MenuNode> children;  // for popups
};

std::vector<uint8_t> menuTemplateBytes(const std::vector<MenuNode>& topLevel);

}  // namespace rc
