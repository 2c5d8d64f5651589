// Icon files split into ICON and GROUP_ICON resources.
#include "icon_file.h"

namespace rc {
namespace {

// Splits an icon file into one ICON resource per image and a closing GROUP_ICON directory that
// refers to them by id. The two readers do no bounds check, so the file's length has to be tested
// before they are called.
uint32_t readWord(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t readDword(const std::vector<uint8_t>& b, size_t at) {
  return readWord(b, at) | (readWord(b, at + 2) << 16);
}

}  // namespace

bool splitIconFile(const std::vector<uint8_t>& file, uint16_t groupId, uint16_t firstImageId,
                   std::vector<CompiledResource>& out, std::string& error) {
  constexpr size_t kHeader = 6;
  constexpr size_t kEntry = 16;
  if (file.size() < kHeader || readWord(file, 0) != 0 || readWord(file, 2) != 1) {
    error = "not an icon file";
    return false;
  }
  size_t count = readWord(file, 4);
  // The last id handed out is firstImageId + count - 1 and must fit 16 bits: from 0xFFFF one image
  // still fits, two do not.
  if (count == 0 || file.size() < kHeader + count * kEntry || firstImageId + count > 0x10000) {
    error = "icon directory is empty or cut short";
    return false;
  }
  CompiledResource group{{"", kTypeGroupIcon}, {"", groupId}, 0, {}, "icon directory"};
  appendWord(group.bytes, 0);
  appendWord(group.bytes, 1);
  appendWord(group.bytes, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    size_t entry = kHeader + i * kEntry;
    uint32_t size = readDword(file, entry + 8);
    uint32_t offset = readDword(file, entry + 12);
    // The offset is tested first so that the subtraction cannot wrap; offset + size could overflow
    // in 32 bits.
    if (size == 0 || offset > file.size() || size > file.size() - offset) {
      error = "icon image " + std::to_string(i) + " lies outside the file";
      return false;
    }
    auto imageId = static_cast<uint16_t>(firstImageId + i);
    out.push_back({{"", kTypeIcon}, {"", imageId}, 0,
                   std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + size), "icon image"});
    group.bytes.insert(group.bytes.end(), file.begin() + entry, file.begin() + entry + 12);
    appendWord(group.bytes, imageId);
  }
  // The group goes last and alone; the icon statement counts the images as all parts but one.
  out.push_back(std::move(group));
  return true;
}

}  // namespace rc
