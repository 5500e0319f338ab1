/*
 * Each opener first runs the link through IsAllowed, then starts an external program with it, logs
 * it or stores it. To start the program, Open filters the environment through IsPassedOn, spawns
 * the process and leaves a detached thread to wait for it. True from that opener means the program
 * was started, not that a page was shown.
 */
#include "Platform/Engine/Device/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "Platform/Engine/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kPassedOn[] = {
    "PATH", "HOME", "USER", "LOGNAME", "LANG", "LANGUAGE", "TZ", "TMPDIR", "BROWSER",
    "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "DESKTOP_SESSION",
    "XDG_RUNTIME_DIR", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "XDG_DATA_DIRS",
    "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "KDE_FULL_SESSION",
    "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "MOZ_ENABLE_WAYLAND",
};

}  // namespace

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
  // Unsigned, so UTF-8 bytes from 0x80 up pass; as negative signed values they would count as
  // control characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool SystemLinkOpener::IsPassedOn(std::string_view name) {
  if (name.starts_with("LC_")) return true;
  for (std::string_view allowed : kPassedOn) {
    if (name == allowed) return true;
  }
  return false;
}

bool SystemLinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("refused to open a link that is not http or https");
    return false;
  }
  // kept owns the strings that envp points into, so it is filled before the first pointer is
  // taken; growing it later could leave those pointers dangling.
  std::vector<std::string> kept;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    const size_t eq = entry.find('=');
    if (eq != std::string_view::npos && IsPassedOn(entry.substr(0, eq))) kept.emplace_back(entry);
  }
  std::vector<char*> envp;
  envp.reserve(kept.size() + 1);
  for (auto& entry : kept) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::string link(url);
  char* argv[] = {program_.data(), link.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, envp.data());
  // posix_spawnp returns the error number itself, so the message is made from rc and not from
  // errno.
  if (rc != 0) {
    Log::Warning("could not start " + program_ + " to open a link: " + std::strerror(rc));
    return false;
  }
  // The opener may take its time or outlive the game; the waiter holds nothing of ours but
  // the process id, so it may run on after the opener object is gone.
  try {
    std::thread([pid] {
      int status = 0;
      // A signal can interrupt the wait; without the retry the child could stay a zombie.
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    Log::Warning("no thread to reap the link opener; it is reaped when the game exits");
  }
  return true;
}

bool LogLinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("refused to open a link that is not http or https");
    return false;
  }
  Log::Info("link not opened in this run (no browser): " + std::string(url));
  return true;
}

bool RecordingLinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) return false;
  opened_.emplace_back(url);
  return true;
}

}  // namespace engine
