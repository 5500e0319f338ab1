/*
 * Builds one shell command, runs it through popen and returns its merged output with its exit
 * status.
 */
#include "Tests/App/TallywickProcess.h"

#include <sys/wait.h>

#include <cstdio>

namespace app_tests {

ProcessResult RunWithoutDisplay(const std::string& args, const std::string& env, const std::string& before) {
  // args and env are pasted in unquoted, so callers quote their own paths.
  const std::string command =
      before + "env -u DISPLAY -u WAYLAND_DISPLAY " + env + " '" + std::string(TW_TALLYWICK) + "' " + args + " 2>&1";
  ProcessResult run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status to read, hence -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app_tests
