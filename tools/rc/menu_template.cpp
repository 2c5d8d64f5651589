// Menus in the classic binary menu-template layout.
#include "menu_template.h"

#include "compiled_resource.h"
#include "utf16_text.h"

namespace rc {
namespace {

// Writes a menu tree depth first: a popup's children follow its text before its next sibling. No
// counts are stored, so the last flag is what ends a level.
void appendLevel(std::vector<uint8_t>& bytes, const std::vector<MenuNode>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuNode& item = items[i];
    // Position alone decides this flag; a popup that closes its level gets 0x80 | 0x10 = 0x90.
    uint16_t flags = i + 1 == items.size() ? kMenuLast : 0;
    if (item.kind == MenuNode::Kind::Popup) {
      appendWord(bytes, flags | kMenuPopup);
      appendUtf16(bytes, item.text, true);
      appendLevel(bytes, item.children);
    } else {
      appendWord(bytes, flags);
      appendWord(bytes, item.kind == MenuNode::Kind::Item ? item.id : 0);
      appendUtf16(bytes, item.kind == MenuNode::Kind::Item ? item.text : std::u16string(), true);
    }
  }
}

}  // namespace

std::vector<uint8_t> menuTemplateBytes(const std::vector<MenuNode>& topLevel) {
  std::vector<uint8_t> bytes;
  appendWord(bytes, 0);  // version
  appendWord(bytes, 0);  // header size beyond these two words
  appendLevel(bytes, topLevel);
  return bytes;
}

}  // namespace rc
