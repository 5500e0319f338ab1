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
class SystemLinkOpener : public LinkOpener {
 public:
  explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(std::string_view url) override;

 private:
  std::string program_;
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
