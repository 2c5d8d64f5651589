// The C++ source with the resource bytes and the resource table.
#include "table_writer.h"

#include <cstdio>

namespace rc {
namespace {

std::string keyFields(const ResourceKey& key) {
  if (key.isString()) return "u\"" + key.text + "\", 0";
  return "nullptr, " + std::to_string(key.id);
}

std::string byteArray(const CompiledResource& resource, size_t index) {
  std::string out = "// " + resource.origin + "\n";
  out += "alignas(4) const BYTE resource" + std::to_string(index) + "[] = {";
  if (resource.bytes.empty()) out += "0";
  for (size_t i = 0; i < resource.bytes.size(); ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", resource.bytes[i]);
    out += (i % 16 == 0 ? "\n    " : " ") + std::string(hex) + ",";
  }
  return out + "\n};\n\n";
}

}  // namespace

std::string tableSource(const std::vector<CompiledResource>& resources, const std::string& scriptName) {
  std::string out = "// The program's resources, compiled by cablora-rc from " + scriptName + "; do not edit.\n";
  out += "#include \"platform.h\"\n\nnamespace {\n\n";
  for (size_t i = 0; i < resources.size(); ++i) out += byteArray(resources[i], i);
  out += "}  // namespace\n\n";
  out += "extern const ResourceEntry cabloraResourceTable[] = {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const CompiledResource& r = resources[i];
    out += "    {" + keyFields(r.type) + ", " + keyFields(r.name) + ", " + std::to_string(r.language) + ", resource" +
           std::to_string(i) + ", " + std::to_string(r.bytes.size()) + "},\n";
  }
  if (resources.empty()) out += "    {nullptr, 0, nullptr, 0, 0, nullptr, 0},\n";
  out += "};\n";
  out += "extern const size_t cabloraResourceCount = " + std::to_string(resources.size()) + ";\n";
  return out;
}

}  // namespace rc
