// Test support: runs a program as a child process with its own working folder, environment changes
// and, when the tests run as root, optionally as an unprivileged user; keeps what it printed on stderr
// (its stdout goes nowhere).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace install_test {

struct ChildRun {
  std::vector<std::string> arguments;                       // the program first
  std::string workingFolder;                                // empty: the test's own
  std::map<std::string, std::optional<std::string>> environment;  // nullopt unsets the variable
  bool unprivileged = false;  // drop root to the user "nobody", so that file permissions bind
};

struct ChildOutcome {
  int exitCode = -1;  // -1 when the child did not end normally
  std::string errors;
};

ChildOutcome runChild(const ChildRun& run);

}  // namespace install_test
