// The game killed at random moments of a session that saves often, then started again: the
// record is always the one before or one the session wrote, whole, and never set aside.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Generated/UserFormatter.h"
#include "Platform/SaveFile/SaveFile.h"
#include "Tests/Support/TempDir.h"

namespace {

using Cache::Local::User;
using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "soak-killed-session";
constexpr const char* kRecord = "Caches/Local/UserData.bytes";
constexpr int kKills = 6;

// The executable on the data folder with the arguments; its output goes to log.
pid_t Start(const std::filesystem::path& data, std::vector<std::string> args, const std::filesystem::path& log) {
  args.insert(args.begin(), {TW_TALLYWICK, "--offscreen", "--data-dir", data.string(), "--shots", data.string()});
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (out >= 0) {
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
  }
  ::setenv("TALLYWICK_SAVE_PASSWORD", kPassword, 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(TW_TALLYWICK, argv.data());
  ::_exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The record in the folder: none when there is no file; a failure when it does not open whole.
std::optional<User> Read(const std::filesystem::path& data, std::string& problem) {
  savefile::SaveSettings settings;
  settings.baseDirectory = data;
  settings.encryption = savefile::SaveEncryption::Aes;
  settings.password = kPassword;
  if (!savefile::SaveFile::Exists(kRecord, settings)) return std::nullopt;
  std::string body;
  if (auto error = savefile::SaveFile::ReadRaw(kRecord, settings, body)) {
    problem = "the record does not open: " + error.message;
    return std::nullopt;
  }
  try {
    JsonReader reader(body);
    auto user = UserFormatter::Deserialize(reader);
    if (!user) problem = "the record is null";
    return user;
  } catch (const JsonReadError& e) {
    problem = std::string("the record is not a record: ") + e.what();
    return std::nullopt;
  }
}

// What lies beside the record other than itself: a damaged file kept aside, a copy.
std::vector<std::string> Beside(const std::filesystem::path& data) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(data / "Caches/Local", ec)) {
    const std::string name = entry.path().filename().string();
    if (name != "UserData.bytes") names.push_back(name);
  }
  return names;
}

TEST(KilledSessionTest, TheRecordIsTheOldOrANewOneWholeAfterAKillAtAnyMoment) {
  const std::string script = std::string(TW_SOURCE_DIR) + "/Tests/Soak/Scripts/SavingSession.txt";
  testing_support::TempDir work;
  const auto log = work.Path() / "runs.log";

  // One session to its end: how long it takes, and the record it leaves.
  const auto fullData = work.Path() / "full";
  std::filesystem::create_directories(fullData);
  const auto started = Clock::now();
  ASSERT_EQ(Wait(Start(fullData, {"--script", script}, log)), 0) << "see " << log;
  const auto length = Clock::now() - started;
  std::string problem;
  const std::optional<User> last = Read(fullData, problem);
  ASSERT_TRUE(last) << problem;
  // The session only changes the title's two choices; these are the pairs it saves.
  const std::vector<std::pair<int32_t, int32_t>> saved = {{0, 1}, {3, 0}, {2, 1}, {1, 0}};
  auto isNew = [&](const User& u) {
    for (const auto& [row, type] : saved) {
      User expected = *last;
      expected.SelectedRow = row;
      expected.SelectedType = type;
      if (u == expected) return true;
    }
    return false;
  };

  const auto data = work.Path() / "killed";
  std::filesystem::create_directories(data);
  std::mt19937 random(20261227);
  int kept = 0, written = 0;
  std::uniform_int_distribution<long long> at(0, std::chrono::duration_cast<std::chrono::microseconds>(length).count());
  for (int kill = 0; kill < kKills; ++kill) {
    const auto delay = std::chrono::microseconds(at(random));
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us of " +
                 std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(length).count()) + "; runs in " +
                 log.string());
    problem.clear();
    const std::optional<User> old = Read(data, problem);
    ASSERT_TRUE(problem.empty()) << problem;

    const pid_t pid = Start(data, {"--script", script}, log);
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    Wait(pid);

    const std::optional<User> now = Read(data, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    if (!now) {
      EXPECT_FALSE(old) << "the record went away";
    } else {
      const bool same = old && *now == *old;
      EXPECT_TRUE(same || isNew(*now)) << "neither the old record nor one the session saves";
      ++(same ? kept : written);
    }
    EXPECT_EQ(Beside(data), std::vector<std::string>{}) << "the kill left something beside the record";

    // Started again, the game takes the record as it is.
    ASSERT_EQ(Wait(Start(data, {"--frames", "3"}, log)), 0);
    const std::optional<User> restarted = Read(data, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_EQ(restarted.has_value(), true);
    if (now) {
      EXPECT_EQ(restarted->SelectedRow, now->SelectedRow) << "the restart did not take the record";
      EXPECT_EQ(restarted->SelectedType, now->SelectedType);
    }
    EXPECT_EQ(Beside(data), std::vector<std::string>{}) << "the restart set the record aside";
  }
  std::printf("%d kills: the old record kept %d times, a new one written %d times\n", kKills, kept, written);
}

}  // namespace
