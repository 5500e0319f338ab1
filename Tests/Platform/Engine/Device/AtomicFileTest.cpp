/*
 * Checks that a write replaces a file whole or leaves the old one untouched, with no other file
 * left in the folder. Each test works in its own temporary folder and looks at the result from
 * outside, through the bytes, the folder's names and the permissions.
 */
#include "Platform/Engine/Device/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, because a directory is listed in no fixed order.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, AWriteReplacesTheFileAndLeavesNothingElse) {
  testing_support::TempDir dir;
  // The folder "a" does not exist yet, so the first write has to create it.
  const auto file = dir.Path() / "a" / "prefs.json";
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(file, "old", error)) << error;
  ASSERT_TRUE(AtomicFile::Write(file, "new", error)) << error;
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Another user who can write into the folder plants links at the names a write might use;
// none is followed, and the victim's file keeps its bytes.
TEST(AtomicFileTest, ALinkPlantedBesideTheFileIsNeverWrittenThrough) {
  // One round plants the link at a likely temporary name, the other at the target itself, which
  // must end as a plain file.
  for (const char* planted : {"save.bytes.tmp", "save.bytes"}) {
    SCOPED_TRACE(planted);
    testing_support::TempDir dir;
    const auto victim = dir.Path() / "victim";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, dir.Path() / planted);
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(dir.Path() / "save.bytes", "record", error)) << error;
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(ReadFile(dir.Path() / "save.bytes"), "record");
    EXPECT_FALSE(fs::is_symlink(dir.Path() / "save.bytes"));
  }
}

// The reason given is the failing call's, not whatever closing the file left in errno.
TEST(AtomicFileTest, AFailedWriteNamesItsOwnReasonAndLeavesNoTemporaryFile) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "save.bytes";
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(file, "old", error)) << error;
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process; ignored, the oversized write fails with EFBIG
  // instead.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again afterwards. The 100 bytes written
  // below cannot fit in 10.
  small.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, so the limit and signal handler are restored before an
  // expectation can report or leave the test.
  const bool written = AtomicFile::Write(file, std::string(100, 'n'), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find(std::string("write: ") + std::strerror(EFBIG)), std::string::npos) << error;
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"save.bytes"});
}

}  // namespace
