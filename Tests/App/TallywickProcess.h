#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app_tests {

struct ProcessResult {
  int status;  // the exit status, or -1 when the run did not exit by itself
  std::string output;  // stdout and stderr together
};

// What the run's environment and limits differ in from this process's.
struct RunSettings {
  std::vector<std::string> unset;                           // variables taken out
  std::vector<std::pair<std::string, std::string>> set;    // variables given, name and value
  std::optional<unsigned long> fileSizeLimit;              // bytes any file may grow to (RLIMIT_FSIZE)
};

// The executable as scripts/run starts it on a machine without a display: no DISPLAY, no
// WAYLAND_DISPLAY. The arguments go to it as they are; no shell reads them.
ProcessResult RunWithoutDisplay(const std::vector<std::string>& args, const RunSettings& settings = {});

}  // namespace app_tests
