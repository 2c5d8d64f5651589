// cablora-rc: the build-time resource compiler that turns the program's resource script into C++.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "script_parser.h"
#include "table_writer.h"

namespace {

// Reads the command line, compiles the script and writes the generated C++ source. The exit code
// is 2 for wrong usage, 1 for a script or output error and 0 on success.
int usage() {
  std::fprintf(stderr, "usage: cablora-rc [--strict] SCRIPT OUTPUT.cpp\n"
                       "  --strict  a file that the script names but that is missing is an error\n"
                       "            (without it: a warning, and that resource is left out)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  rc::ScriptOptions options;
  std::string paths[2];
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--strict") == 0) {
      options.strict = true;
    } else if (argv[i][0] == '-' || count == 2) {
      return usage();
    } else {
      paths[count++] = argv[i];
    }
  }
  if (count != 2) return usage();

  rc::ScriptResult result = rc::compileScript(paths[0], options);
  // Warnings are printed before the error test, so they also show when the script fails.
  for (const std::string& warning : result.warnings) std::fprintf(stderr, "%s: warning: %s\n", paths[0].c_str(), warning.c_str());
  if (!result.error.empty()) {
    std::fprintf(stderr, "cablora-rc: error: %s\n", result.error.c_str());
    return 1;
  }
  std::string source = rc::tableSource(result.resources, std::filesystem::path(paths[0]).filename().string());
  // The output is opened only after the script compiled, so a script error leaves an earlier
  // output file as it was.
  std::ofstream out(paths[1], std::ios::binary);
  out << source;
  // Closing flushes the buffer, so the test below also catches late write errors.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cablora-rc: error: cannot write %s\n", paths[1].c_str());
    return 1;
  }
  return 0;
}
