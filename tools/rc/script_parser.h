// Reading a resource script (see resources/cablora.rc for the format) into compiled resources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compiled_resource.h"

namespace rc {

struct ScriptOptions {
  // A file the script names but that does not exist: with strict, an error; otherwise a warning,
  // and the resource is left out.
  bool strict = false;
};

struct ScriptResult {
  std::vector<CompiledResource> resources;
  std::vector<std::string> warnings;
  std::string error;  // empty on success; "file:line: what" otherwise
};

ScriptResult compileScript(const std::filesystem::path& script, const ScriptOptions& options);

}  // namespace rc
