// Whatever is put at a path the game reads or appends to (a pipe, a folder, a file whose read
// fails), the game neither waits on it nor stops: it says so in one line and plays on, or, for
// a script, stops before the run with status 2.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Tests/Support/TempDir.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace hostile_files_test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;  // -1: still running at the deadline, so killed
  std::string output;
};

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The executable without a display, given up on after a generous deadline.
Outcome RunGame(std::vector<std::string> args, const fs::path& log, const std::vector<std::pair<std::string, std::string>>& env) {
  args.insert(args.begin(), {TW_TALLYWICK, "--offscreen"});
  std::vector<char*> argv;
  for (auto& word : args) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(TW_TALLYWICK, argv.data());
    ::_exit(127);
  }
  Outcome outcome{-1, {}};
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (status != -1) outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log, std::ios::binary);
  outcome.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return outcome;
}

// What is planted at a path. A read of /proc/self/mem at its start fails with EIO, as a
// failing disk's would; a link to it is a file that opens and cannot be read.
enum class Plant { Pipe, Folder, FailingRead };

const char* Name(Plant plant) {
  switch (plant) {
    case Plant::Pipe: return "a pipe";
    case Plant::Folder: return "a folder";
    case Plant::FailingRead: return "a file whose read fails";
  }
  return "";
}

void Put(Plant plant, const fs::path& path) {
  fs::create_directories(path.parent_path());
  switch (plant) {
    case Plant::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Plant::Folder: fs::create_directory(path); break;
    case Plant::FailingRead: fs::create_symlink("/proc/self/mem", path); break;
  }
}

TEST(HostileFilesTest, NothingAtAPathTheGameReadsBlocksItOrStopsItAndEachSaysSoOnce) {
  testing_support::TempDir work;
  const fs::path script = work.Path() / "title.txt";
  // The title must come up and take a tap, which also sends an analytics event.
  std::ofstream(script) << "wait 40\ntap Title/UICanvas/TitleUi/Buttons/HowTo\nwait 2\n";
  struct Case {
    const char* what;
    std::string relative;  // under the data folder
    bool viaAdUnits;       // the path is given in TALLYWICK_AD_UNITS instead
    std::string line;      // the one line that says so
  };
  const Case cases[] = {
      {"the record", "Caches/Local/UserData.bytes", false, "could not be read"},
      {"the preferences", "prefs.json", false, "preferences "},
      {"the analytics file", "Analytics/events.jsonl", false, "analytics: cannot append"},
      {"the ad units", "units.json", true, "ads: the unit table cannot be read"},
  };
  int run = 0;
  for (const Case& c : cases) {
    for (Plant plant : {Plant::Pipe, Plant::Folder, Plant::FailingRead}) {
      SCOPED_TRACE(std::string(c.what) + " is " + Name(plant));
      const fs::path data = work.Path() / ("data" + std::to_string(++run));
      const fs::path path = data / c.relative;
      Put(plant, path);
      std::vector<std::pair<std::string, std::string>> env;
      if (c.viaAdUnits) env.emplace_back("TALLYWICK_AD_UNITS", path.string());
      const Outcome o = RunGame({"--script", script.string(), "--data-dir", data.string(), "--shots", work.Path().string()},
                            work.Path() / "run.log", env);
      ASSERT_NE(o.status, -1) << "blocked\n" << o.output;
      EXPECT_EQ(o.status, 0) << o.output;
      EXPECT_EQ(Count(o.output, c.line), 1u) << o.output;
      EXPECT_EQ(Count(o.output, path.string()), 1u) << "the line names the path\n" << o.output;
      EXPECT_EQ(fs::symlink_status(path).type(),
                plant == Plant::Pipe ? fs::file_type::fifo
                                     : (plant == Plant::Folder ? fs::file_type::directory : fs::file_type::symlink))
          << "left as it was";
    }
  }
}

TEST(HostileFilesTest, AScriptIsARegularFileOfBoundedSizeOrTheRunStopsWithOneLine) {
  testing_support::TempDir work;
  const fs::path large = work.Path() / "large.txt";
  {
    std::ofstream out(large);
    for (int i = 0; i < 200000; ++i) out << "wait 1\n";
  }
  struct Case {
    const char* what;
    fs::path path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"an endless device", "/dev/zero", "not a regular file"},
      {"a larger file", large, "more than"},
      {"a missing file", work.Path() / "missing.txt", "No such file"},
  };
  for (Plant plant : {Plant::Pipe, Plant::Folder, Plant::FailingRead}) {
    const fs::path path = work.Path() / (std::string("planted-") + std::to_string(static_cast<int>(plant)));
    Put(plant, path);
    cases.push_back({Name(plant), path, plant == Plant::FailingRead ? "Input/output error" : "not a regular file"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = RunGame({"--script", c.path.string(), "--data-dir", (work.Path() / "data").string()}, work.Path() / "run.log", {});
    ASSERT_NE(o.status, -1) << "blocked";
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_EQ(Count(o.output, "\n"), 1u) << o.output;
    EXPECT_EQ(o.output.rfind("tallywick: --script " + c.path.string() + ": ", 0), 0u) << o.output;
    EXPECT_NE(o.output.find(c.reason), std::string::npos) << o.output;
  }
  EXPECT_FALSE(fs::exists(work.Path() / "data")) << "nothing ran";
}

}  // namespace
}  // namespace hostile_files_test
