// Two copies of the game on one data folder: the second says so and leaves without writing;
// a copy that is killed leaves the folder free for the next.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Platform/Engine/Device/DataFolderLock.h"
#include "Tests/App/TallywickProcess.h"
#include "Tests/Support/TempDir.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace data_folder_lock_test {
namespace {

namespace fs = std::filesystem;
using app_tests::RunWithoutDisplay;

// Every file under the folder with its bytes and modification time.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // The time goes in down to the nanosecond, so a file rewritten with the same bytes still shows
  // as changed.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info{};
    ::lstat(entry.path().c_str(), &info);
    std::string state = std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " ";
    // Other kinds of entry add only their time; opening a pipe here could block the test.
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      state.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    files[fs::relative(entry.path(), folder).string()] = state;
  }
  return files;
}

// The game left running on its title, offscreen, until the test ends it.
class RunningCopy {
 public:
  RunningCopy(const fs::path& data, const fs::path& shots, const fs::path& script) {
    const fs::path log = shots / "running.log";
    std::vector<std::string> words = {TW_TALLYWICK, "--offscreen", "--script", script.string(), "--data-dir",
                                      data.string(), "--shots", shots.string()};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not be changed or resized from here
    // to the exec. The list is built before the fork, so the child only has to use it.
    for (auto& word : words) argv.push_back(word.data());
    // execv finds the end of the arguments by this null.
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // The child's output goes to a log in the shots folder, apart from the test's own. If the
      // exec fails, the child leaves with 127 and never runs on as a second copy of the test.
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
      }
      ::unsetenv("DISPLAY");
      ::unsetenv("WAYLAND_DISPLAY");
      ::execv(TW_TALLYWICK, argv.data());
      ::_exit(127);
    }
  }
  ~RunningCopy() { Kill(); }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  void Signal(int signal) const { ::kill(pid_, signal); }
  void Kill() {
    // Makes a second call harmless, such as the destructor's after an explicit Kill. It also
    // covers a failed fork: kill with -1 would signal every process the user may signal. SIGKILL
    // ends even a stopped process, and the wait makes sure it is gone when Kill returns.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

bool Eventually(const std::function<bool()>& holds) {
  // 600 tries 50 ms apart give about 30 seconds, plus the time the checks take; the last look
  // comes after the final sleep.
  for (int i = 0; i < 600; ++i) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return holds();
}

TEST(DataFolderLockTest, ASecondCopySaysSoInOneLineAndWritesNothingAndAKilledCopyFreesTheFolder) {
  testing_support::TempDir data;
  // A folder of its own, so that the log and script of the first copy do not show up in the
  // snapshots of data.
  testing_support::TempDir shots;
  const fs::path hold = shots.Path() / "hold.txt";
  // An hour's wait keeps the first copy running until the test kills it.
  std::ofstream(hold) << "wait 3600s\n";
  // The first copy writes this file itself, so its appearance shows that the copy is up and
  // working in the folder.
  const fs::path record = data.Path() / "Caches" / "Local" / "UserData.bytes";
  // Limited to 3 frames, so a copy that does get the folder ends by itself. The same arguments
  // serve for the refused run and for the one after the kill.
  const std::vector<std::string> again = {"--offscreen", "--frames", "3", "--data-dir", data.Path().string(), "--shots",
                                          shots.Path().string()};

  RunningCopy first(data.Path(), shots.Path(), hold);
  ASSERT_TRUE(Eventually([&] { return fs::exists(record); })) << "the first copy did not start";
  // Held still, so that whatever changes in the folder now is the second copy's doing.
  first.Signal(SIGSTOP);
  const auto before = Snapshot(data.Path());
  const auto second = RunWithoutDisplay(again);
  // The exact status and output matter: one line naming the folder, and nothing else printed.
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.output, "tallywick: the game is already running with the data folder " + data.Path().string() + "\n");
  EXPECT_EQ(Snapshot(data.Path()), before) << "the second copy wrote into the folder";

  // The kernel lets go of a killed process's lock.
  first.Kill();
  const auto next = RunWithoutDisplay(again);
  EXPECT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(next.output.find("already running"), std::string::npos) << next.output;
}

TEST(DataFolderLockTest, TheLockIsOneHolderAtATimeAndWhatIsNoRegularFileIsRefused) {
  testing_support::TempDir data;
  std::string error;
  {
    // Both locks live in this one process, so the lock must also hold between two objects of the
    // same program. The block ends their lives before the next attempt.
    engine::DataFolderLock held;
    // The folder named new does not exist yet; Acquire is expected to cope with that.
    ASSERT_EQ(held.Acquire(data.Path() / "new", error), engine::DataFolderLock::Outcome::Held) << error;
    engine::DataFolderLock second;
    EXPECT_EQ(second.Acquire(data.Path() / "new", error), engine::DataFolderLock::Outcome::Taken);
  }
  engine::DataFolderLock after;
  EXPECT_EQ(after.Acquire(data.Path() / "new", error), engine::DataFolderLock::Outcome::Held) << "let go with its holder";

  const fs::path victim = data.Path() / "victim";
  // The link planted below leads to this ordinary file, so a lock that followed the link would
  // succeed where Failed is expected.
  std::ofstream(victim) << "precious";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a link", [&](const fs::path& p) { fs::create_symlink(victim, p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own folder, with the odd entry placed exactly where the lock file would
    // go.
    const fs::path folder = data.Path() / c.name;
    fs::create_directory(folder);
    c.plant(folder / engine::DataFolderLock::FileName);
    engine::DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(folder, error), engine::DataFolderLock::Outcome::Failed);
    // The message must name the lock file, so that the player can tell what is in the way.
    EXPECT_NE(error.find(engine::DataFolderLock::FileName), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace data_folder_lock_test
