#pragma once

#include <string>

namespace app_tests {

struct ProcessResult {
  int status;  // the exit status, or -1 when the run did not exit by itself
  std::string output;  // stdout and stderr together
};

// The executable as scripts/run starts it on a machine without a display.
// env is a list of NAME=value words or "-u NAME" for the run; before, shell commands ahead of it.
ProcessResult RunWithoutDisplay(const std::string& args, const std::string& env = "", const std::string& before = "");

}  // namespace app_tests
