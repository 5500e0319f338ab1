#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens a link in the system browser. Only http and https links are opened.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the link was refused or could not be handed on.
  virtual bool Open(std::string_view url) = 0;

  // http:// or https:// followed by a host, and no spaces or control characters.
  static bool IsAllowed(std::string_view url);
};

// Spawns the desktop's opener with the link as its only argument; never through a shell.
// Open returns once the opener has started; the opener is reaped whenever it exits, off the
// caller's thread. It gets only the environment a desktop opener needs (AllowedEnvironment),
// so none of our settings and secrets reach it or the browser it starts.
class SystemLinkOpener : public LinkOpener {
 public:
  explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(std::string_view url) override;

  // The variables of the environment handed to the opener: the display, the session, the
  // user's folders and language, the path and the preferred browser. An allow-list, not a
  // list of our secrets, so a secret added later cannot leak by being forgotten.
  static bool IsPassedOn(std::string_view name);

 private:
  std::string program_;
};

// Writes the link to the log instead of opening it: runs without a player (offscreen,
// scripted) start no browser.
class LogLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view url) override;
};

// Keeps what would have been opened; for tests and for runs without a desktop.
class RecordingLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
