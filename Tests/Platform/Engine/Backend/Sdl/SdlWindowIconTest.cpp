#include "Platform/Engine/Backend/Sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define TW_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_LSAN 1
#endif
#endif
#ifdef TW_LSAN
#include <sanitizer/lsan_interface.h>
#endif

#include "Platform/Engine/Content/PngFile.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TestEngine.h"

namespace sdl_window_icon_test {

using testing_support::ScopedEnv;

// An X server of our own (Xvfb) for a real window; not running where Xvfb is not installed.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Xvfb writes its display number to fd 9 once it takes clients.
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (::dup2(ready[1], 9) < 0 || quiet < 0 || ::dup2(quiet, 1) < 0 || ::dup2(quiet, 2) < 0) ::_exit(127);
      ::execlp("Xvfb", "Xvfb", "-displayfd", "9", "-screen", "0", "800x1200x24", "-nolisten", "tcp", nullptr);
      ::_exit(127);
    }
    ::close(ready[1]);
    if (pid_ < 0) {
      ::close(ready[0]);
      return;
    }
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number_ += c;
    ::close(ready[0]);
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Running() const { return !number_.empty(); }
  std::string Name() const { return ":" + number_; }

 private:
  pid_t pid_ = -1;
  std::string number_;
};

// What X11's libraries allocate while a window opens and closes and keep to the end; SDL loads
// and unloads them, so LeakSanitizer can name none of it.
class UnnamedLeaksIgnored {
 public:
#ifdef TW_LSAN
  UnnamedLeaksIgnored() { __lsan_disable(); }
  ~UnnamedLeaksIgnored() { __lsan_enable(); }
#else
  UnnamedLeaksIgnored() = default;
#endif
  UnnamedLeaksIgnored(const UnnamedLeaksIgnored&) = delete;
  UnnamedLeaksIgnored& operator=(const UnnamedLeaksIgnored&) = delete;
};

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

// The icon the install puts among the desktop's is the one the window manager is given.
TEST(SdlWindowIcon, TheWindowCarriesTheGameIcon) {
  if (Output("command -v xprop").empty()) GTEST_SKIP() << "no xprop here (x11-utils)";
  VirtualDisplay x;
  if (!x.Running()) GTEST_SKIP() << "no Xvfb here (xvfb)";
  ScopedEnv display("DISPLAY", x.Name().c_str());
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  // Xvfb's GL is Mesa's, which the backend loads, finds drawing on the processor and unloads,
  // leaving an allocation LeakSanitizer cannot name; the icon is the window's, whatever draws.
  ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
  engine::SdlBackend::Options options;
  options.fallBackToOffscreen = false;
  options.title = "Tallywick icon test";
  std::string error;
  std::unique_ptr<engine::SdlBackend> backend;
  {
    UnnamedLeaksIgnored opening;
    backend = engine::SdlBackend::Create(options, error);
  }
  ASSERT_TRUE(backend) << error;
  ASSERT_FALSE(backend->Offscreen());
  const std::string property = "xprop -display " + x.Name() + " -name '" + options.title + "' _NET_WM_ICON";
  EXPECT_EQ(Output(property).find("Icon ("), std::string::npos) << "no icon before one is given";

  engine::PngFile::Image icon;
  ASSERT_TRUE(engine::PngFile::Read(testing_support::RepoPath("Content/Icon/128.png"), icon, error)) << error;
  backend->SetIcon(icon);
  EXPECT_NE(Output(property).find("Icon (128 x 128):"), std::string::npos) << Output(property);
  UnnamedLeaksIgnored closing;
  backend.reset();
}

}  // namespace sdl_window_icon_test
