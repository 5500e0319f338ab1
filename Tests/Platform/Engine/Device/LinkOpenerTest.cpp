/*
 * Runs the system link opener against a shell script that plays the desktop's opener, and checks
 * that the call returns while the script still runs, that the script's environment is filtered,
 * and that the process is reaped afterwards. Test and script talk through files in one temporary
 * directory: the script publishes what it saw, then polls for a file named go that the test
 * creates to let it exit. Two shorter tests check the variable filter by name and the opener that
 * writes a link to the log.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "Platform/Engine/Device/LinkOpener.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for a condition the test itself brings about; the bound only keeps a broken build from
// hanging the suite.
template <class Pred>
bool Eventually(Pred pred) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!pred()) {
    // The predicate runs before the deadline is looked at, so a condition that already holds
    // succeeds without a sleep.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A stand-in for the desktop's opener: notes its environment, its argument and its process id,
// then stays until the test lets it go.
fs::path WriteSlowOpener(const fs::path& dir) {
  const fs::path script = dir / "slow-opener";
  // The unnamed stream closes at the end of this statement, before the script is run; Linux
  // refuses to execute a file still open for writing. The script writes env and pid under
  // temporary names and then renames them, so a reader that sees either name finds it complete.
  // pid comes last, so its presence also means arg is written.
  std::ofstream(script) << "#!/bin/sh\n"
                        << "env > '" << (dir / "env.tmp").string() << "'\n"
                        << "mv '" << (dir / "env.tmp").string() << "' '" << (dir / "env").string() << "'\n"
                        << "echo \"$1\" > '" << (dir / "arg").string() << "'\n"
                        << "echo $$ > '" << (dir / "pid.tmp").string() << "'\n"
                        << "mv '" << (dir / "pid.tmp").string() << "' '" << (dir / "pid").string() << "'\n"
                        << "while [ ! -e '" << (dir / "go").string() << "' ]; do sleep 0.01; done\n";
  ::chmod(script.c_str(), 0700);
  return script;
}

TEST(SystemLinkOpenerTest, ReturnsWhileTheOpenerRunsAndHandsItNoneOfOurSecrets) {
  testing_support::TempDir dir;
  ScopedEnv password("TALLYWICK_SAVE_PASSWORD", "hunter2-secret");
  ScopedEnv units("TALLYWICK_AD_UNITS", "/secret/units.json");
  // A name the filter cannot have been told about: one that merely drops a list of known secrets
  // would let it through and fail the TALLYWICK_ check below.
  ScopedEnv other("TALLYWICK_ANYTHING_NEW", "also-ours");
  engine::SystemLinkOpener opener(WriteSlowOpener(dir.Path()).string());

  std::atomic<bool> returned{false};
  std::atomic<bool> opened{false};
  // Open runs on its own thread so that, if it did block, this thread could still create go and
  // end the script.
  std::thread caller([&] {
    opened = opener.Open("https://example.com/app?id=1");
    returned = true;
  });
  // The opener is still waiting for "go": the call must come back regardless.
  const bool cameBack = Eventually([&] { return returned.load(); });
  // An expectation rather than an assertion: leaving the test here would destroy a joinable
  // thread, which terminates the program, and would leave the script waiting.
  EXPECT_TRUE(cameBack) << "Open waited for the opener to exit";
  EXPECT_FALSE(fs::exists(dir.Path() / "go"));
  std::ofstream(dir.Path() / "go") << "go";
  caller.join();
  EXPECT_TRUE(opened);

  // Open may return before the script has got as far as writing its files, so the test waits for
  // them.
  ASSERT_TRUE(Eventually([&] { return fs::exists(dir.Path() / "env") && fs::exists(dir.Path() / "pid"); }));
  const std::string env = ReadAll(dir.Path() / "env");
  EXPECT_EQ(env.find("hunter2-secret"), std::string::npos);
  EXPECT_EQ(env.find("TALLYWICK_"), std::string::npos);
  EXPECT_NE(env.find("PATH="), std::string::npos) << "what an opener needs is passed on";
  EXPECT_EQ(ReadAll(dir.Path() / "arg"), "https://example.com/app?id=1\n");

  // Reaped once it exits: no zombie is left (a zombie still answers a signal-0 probe).
  const pid_t pid = std::stoi(ReadAll(dir.Path() / "pid"));
  // Signal 0 delivers nothing and just asks whether the process exists; ESRCH comes once the
  // exited child has been waited for.
  EXPECT_TRUE(Eventually([pid] { return ::kill(pid, 0) != 0 && errno == ESRCH; }));
}

TEST(SystemLinkOpenerTest, PassesOnTheDesktopsVariablesOnly) {
  // PATHX catches a filter that compares prefixes where it should match the whole name PATH, and
  // the empty name must be refused as well.
  const std::pair<const char*, bool> cases[] = {
      {"PATH", true},           {"DISPLAY", true},
      {"WAYLAND_DISPLAY", true}, {"XDG_RUNTIME_DIR", true},
      {"LC_ALL", true},         {"DBUS_SESSION_BUS_ADDRESS", true},
      {"TALLYWICK_SAVE_PASSWORD", false}, {"TALLYWICK_AD_UNITS", false},
      {"LD_PRELOAD", false},    {"AWS_SECRET_ACCESS_KEY", false},
      {"PATHX", false},         {"", false},
  };
  for (const auto& [name, passed] : cases) EXPECT_EQ(engine::SystemLinkOpener::IsPassedOn(name), passed) << name;
}

TEST(LogLinkOpenerTest, WritesTheLinkToTheLogInsteadOfOpeningIt) {
  engine::LogCapture log;
  engine::LogLinkOpener opener;
  EXPECT_TRUE(opener.Open("https://example.com/app"));
  // A link that is not a web address is turned down with false, and leaves one "refused" entry in
  // the log.
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_EQ(log.Count("https://example.com/app"), 1);
  EXPECT_EQ(log.Count("refused"), 1);
}

}  // namespace
