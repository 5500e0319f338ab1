/*
 * Runs the game as a child process and collects what it prints and how it ends. Arguments and
 * environment are built as strings, then as null-terminated pointer arrays for execve. The child
 * writes stdout and stderr into one pipe, which the parent reads to its end before it reaps the
 * child.
 */
#include "Tests/App/TallywickProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace app_tests {

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace tallywick_process {
namespace {

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> Environment(const RunSettings& settings) {
  std::vector<std::string> removed = {"DISPLAY", "WAYLAND_DISPLAY"};
  removed.insert(removed.end(), settings.unset.begin(), settings.unset.end());
  // A given variable replaces the inherited one instead of standing beside it: with DISPLAY given
  // as :4711, the inherited entry is skipped and DISPLAY=:4711 is appended last.
  for (const auto& [name, value] : settings.set) removed.push_back(name);
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    if (std::find(removed.begin(), removed.end(), NameOf(*entry)) == removed.end()) env.emplace_back(*entry);
  }
  for (const auto& [name, value] : settings.set) env.push_back(name + "=" + value);
  return env;
}

// The pointers borrow the strings' own storage, so words must outlive them and stay unchanged
// until the exec.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> out;
  for (auto& word : words) out.push_back(word.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace
}  // namespace tallywick_process

ProcessResult RunWithoutDisplay(const std::vector<std::string>& args, const RunSettings& settings) {
  ProcessResult run{-1, {}};
  // Everything the child needs is made before the fork: after it, only exec-safe calls.
  std::vector<std::string> argWords = {TW_TALLYWICK};
  argWords.insert(argWords.end(), args.begin(), args.end());
  std::vector<std::string> envWords = tallywick_process::Environment(settings);
  std::vector<char*> argv = tallywick_process::Pointers(argWords);
  std::vector<char*> envp = tallywick_process::Pointers(envWords);
  rlimit limit{};
  // Presence decides, not the value: a limit of 0 is applied too.
  if (settings.fileSizeLimit) limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(*settings.fileSizeLimit);

  int out[2];
  // Both ends close at the exec; the copies dup2 makes do not carry the flag, so stdout and stderr
  // stay open.
  if (::pipe2(out, O_CLOEXEC) != 0) return run;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return run;
  }
  if (child == 0) {
    if (::dup2(out[1], STDOUT_FILENO) < 0 || ::dup2(out[1], STDERR_FILENO) < 0) ::_exit(127);
    if (settings.fileSizeLimit && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  char buffer[512];
  // Waiting first could hang: a child that fills the pipe blocks until someone reads. End of file
  // comes only once the parent's write end is closed as well.
  for (;;) {
    const ssize_t got = ::read(out[0], buffer, sizeof buffer);
    if (got > 0) {
      run.output.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return run;
  }
  // Death by a signal gives -1; a failed setup or exec in the child shows as 127.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app_tests
