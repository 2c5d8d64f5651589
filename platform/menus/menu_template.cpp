// Menu resources: reads the binary menu template into device menus, checking every length first.
#include "platform/menus/menu_template.h"

#include <string>

#include "device_resources.h"
#include "platform/menus/menu_table.h"

namespace device {
namespace {

// Turns the bytes of a menu template into a tree of menus by recursive descent: a level is read
// item by item, and a popup item reads its own level before it is attached to its parent. One
// reader is shared by the whole descent and only moves forward, so fields must be read in the
// order they are stored. A failure at any depth returns false upwards, and each caller destroys
// the menu it had created.
constexpr WORD kTemplatePopup = 0x0010;
constexpr WORD kTemplateLast = 0x0080;
constexpr WORD kTemplateState = MF_GRAYED | MF_DISABLED | MF_CHECKED;
constexpr int kMaxDepth = 8;

class TemplateReader {
 public:
  TemplateReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  bool word(WORD& value) {
    // The offset never passes the size, so this unsigned subtraction cannot wrap.
    if (size_ - offset_ < 2) return false;
    value = static_cast<WORD>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return true;
  }

  bool text(std::u16string& value) {
    value.clear();
    for (WORD unit = 0;;) {
      if (!word(unit)) return false;
      if (unit == 0) return true;
      value += static_cast<char16_t>(unit);
    }
  }

 private:
  const uint8_t* bytes_;
  size_t size_;
  size_t offset_ = 0;
};

bool readLevel(TemplateReader& reader, HMENU menu, int depth);

// One item of a level; `isLast` says whether the level ends with it.
bool readItem(TemplateReader& reader, HMENU menu, int depth, bool& isLast) {
  WORD flags = 0;
  WORD id = 0;
  std::u16string text;
  if (!reader.word(flags)) return false;
  // For a popup this ends the level that holds it, not the submenu whose items follow.
  isLast = (flags & kTemplateLast) != 0;
  if (!(flags & kTemplatePopup) && !reader.word(id)) return false;
  if (!reader.text(text)) return false;
  if (flags & kTemplatePopup) {
    HMENU submenu = CreatePopupMenu();
    // The submenu has no parent yet, so destroying the parent would not reach it.
    if (!readLevel(reader, submenu, depth + 1)) {
      DestroyMenu(submenu);
      return false;
    }
    return AppendMenuW(menu, MF_POPUP | (flags & kTemplateState), fromHandle(submenu), text.c_str()) != FALSE;
  }
  // A separator is written as an item with no flags, no command and no text.
  if ((flags & ~kTemplateLast) == 0 && id == 0 && text.empty()) return AppendMenuW(menu, MF_SEPARATOR, 0, nullptr) != FALSE;
  return AppendMenuW(menu, MF_STRING | (flags & kTemplateState), id, text.c_str()) != FALSE;
}

bool readLevel(TemplateReader& reader, HMENU menu, int depth) {
  // The root is depth 0, so nine levels are accepted and a tenth is refused.
  if (depth > kMaxDepth) return false;
  // At least one item is read, so an empty level fails when its first word is missing.
  for (bool isLast = false; !isLast;)
    if (!readItem(reader, menu, depth, isLast)) return false;
  return true;
}

}  // namespace

HMENU menuFromTemplate(const uint8_t* bytes, size_t size) {
  TemplateReader reader(bytes, size);
  WORD version = 0;
  WORD headerSize = 0;
  if (!reader.word(version) || !reader.word(headerSize) || version != 0 || headerSize != 0) return nullptr;
  HMENU menu = CreateMenu();
  if (!readLevel(reader, menu, 0)) {
    DestroyMenu(menu);
    return nullptr;
  }
  return menu;
}

}  // namespace device

// Null when the resource is missing, cannot be locked or holds a template that is refused.
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  HRSRC resource = FindResourceW(instance, name, RT_MENU);
  if (!resource) return nullptr;
  HGLOBAL data = LoadResource(instance, resource);
  const auto* bytes = static_cast<const uint8_t*>(LockResource(data));
  if (!bytes) return nullptr;
  return device::menuFromTemplate(bytes, SizeofResource(instance, resource));
}
