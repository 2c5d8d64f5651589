// The catalogue's names: labels, the paths they lead back to, and the names left out of the list.
#include "files/catalogue_names.h"

namespace {

// Backslash and slash separate a device path's elements; star and question mark are wildcards that
// the device refuses in a file to open.
bool hasDevicePathMeaning(char16_t c) { return c == u'\\' || c == u'/' || c == u'*' || c == u'?'; }

}  // namespace

PathBuffer catalogueLabel(const char16_t* fileName) {
  PathBuffer label;
  label.assign(fileName).changeExtension(nullptr);
  return label;
}

PathBuffer cataloguePath(const PathBuffer& programPath, const char16_t* label) {
  PathBuffer path = programPath;
  path.replaceFileName(label);
  return path.append(u".pdb");
}

bool isListableName(const PathBuffer& programPath, const char16_t* fileName) {
  for (const char16_t* c = fileName; *c != u'\0'; ++c) {
    if (hasDevicePathMeaning(*c)) return false;
  }
  const PathBuffer label = catalogueLabel(fileName);
  return !label.hasOverflowed && !cataloguePath(programPath, label.chars).hasOverflowed;
}
