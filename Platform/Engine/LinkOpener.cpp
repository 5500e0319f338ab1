/*
 * Checks a link, then hands it to a spawned program or to a list in memory. Both Open methods ask
 * IsAllowed first, so a refused link starts no process and leaves no record.
 */
#include "Platform/Engine/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "Platform/Engine/Log.h"

extern char** environ;

namespace engine {

bool LinkOpener::IsAllowed(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  // Read as unsigned: with a signed char, UTF-8 bytes from 0x80 up would be negative and fail the
  // 0x20 test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool SystemLinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("refused to open a link that is not http or https");
    return false;
  }
  // argv needs writable, null-terminated text, which a string_view does not promise.
  std::string link(url);
  char* argv[] = {program_.data(), link.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning("could not start " + program_ + " to open a link");
    return false;
  }
  // The opener hands the link to the browser and exits; reap it so no zombie stays.
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The exit status is not examined, so true means the program was started.
  return true;
}

bool RecordingLinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) return false;
  opened_.emplace_back(url);
  return true;
}

}  // namespace engine
