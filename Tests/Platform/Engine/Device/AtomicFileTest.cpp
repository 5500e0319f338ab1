/*
 * Tests a file writer that replaces a file in one step by way of a temporary neighbour, and the
 * cleanup of temporaries that interrupted writes leave behind. The tests work on real files in a
 * temporary folder and compare both the bytes and the full list of names, so a stray file fails
 * them as surely as a wrong byte. Links, foreign ownership and a file size limit are set up for
 * real, which makes the tests specific to POSIX systems.
 */
#include "Platform/Engine/Device/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory iteration has no defined order, so the names are sorted to make whole lists
// comparable. Folders and links are listed by name and not entered.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, AWriteReplacesTheFileAndLeavesNothingElse) {
  testing_support::TempDir dir;
  // The folder "a" does not exist yet, so the first write has to create it. The second write then
  // meets an existing file.
  const auto file = dir.Path() / "a" / "prefs.json";
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(file, "old", error)) << error;
  ASSERT_TRUE(AtomicFile::Write(file, "new", error)) << error;
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"prefs.json"});
  // Masked to the permission bits and compared for equality, so the file must be readable and
  // writable by its owner and by nobody else.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Another user who can write into the folder plants links at the names a write might use;
// none is followed, and the victim's file keeps its bytes.
TEST(AtomicFileTest, ALinkPlantedBesideTheFileIsNeverWrittenThrough) {
  // The first name is one a fixed temporary suffix would give, the second is the target itself. In
  // the second case the link must be replaced by a regular file while what it pointed to stays
  // untouched.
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
  // Going over the size limit raises SIGXFSZ, whose default action ends the process. With the
  // signal ignored, the write call fails with EFBIG instead, and the test can look at the error.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard one stays, so the process may raise the limit again
  // without privileges.
  small.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 100 bytes against a limit of 10. The result is stored and checked only after the limit and the
  // signal handler are restored, because the limit holds for the whole process, including any test
  // output that goes to a file.
  const bool written = AtomicFile::Write(file, std::string(100, 'n'), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find(std::string("write: ") + std::strerror(EFBIG)), std::string::npos) << error;
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"save.bytes"});
}

TEST(AtomicFileTest, ATemporaryNameIsTheFilesNameTmpAndSixLettersOrDigits) {
  const fs::path file = "/data/Caches/Local/UserData.bytes";
  struct Case {
    const char* name;
    bool temporary;
  };
  // The suffix must be exactly six characters: "abc12" has five, "abc1234" seven, and "abc-12" has
  // six but one is a dash. The part before it must be the whole file name, so "xUserData" fails
  // too.
  for (const Case& c : {Case{"UserData.bytes.tmp-abc123", true}, Case{"UserData.bytes.tmp-Z9y8X7", true},
                        Case{"UserData.bytes.tmp-abc12", false}, Case{"UserData.bytes.tmp-abc1234", false},
                        Case{"UserData.bytes.tmp-abc-12", false}, Case{"UserData.bytes.tmp", false},
                        Case{"UserData.bytes", false}, Case{"Other.bytes.tmp-abc123", false},
                        Case{"xUserData.bytes.tmp-abc123", false}, Case{"UserData.bytes.damaged-abc123", false}}) {
    EXPECT_EQ(AtomicFile::IsTempName(c.name, file), c.temporary) << c.name;
  }
  EXPECT_TRUE(AtomicFile::IsTempName(AtomicFile::TempPath(file).filename().string(), file)) << "the pattern itself";
}

// Leftovers of writes cut off by a kill go; what only looks like one, or is not ours to
// remove, stays.
TEST(AtomicFileTest, RemoveLeftoversTakesOnlyThisUsersRegularTemporaryFilesOfThatFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.Path() / "save.bytes";
  std::ofstream(file) << "record";
  const fs::path victim = dir.Path() / "victim";
  std::ofstream(victim) << "precious";
  for (const char* name : {"save.bytes.tmp-abc123", "save.bytes.tmp-XYZ789"}) std::ofstream(dir.Path() / name) << "cut off";
  // "link01" and "fold01" are valid six-character suffixes, so these two pass the name test and
  // must be spared for what they are, a link and a folder.
  fs::create_symlink(victim, dir.Path() / "save.bytes.tmp-link01");
  fs::create_directory(dir.Path() / "save.bytes.tmp-fold01");
  for (const char* name : {"save.bytes.tmp-abc1234", "other.bytes.tmp-abc123", "save.bytes.tmp"}) std::ofstream(dir.Path() / name) << "not ours";
  // Kept in sorted order to match what Names() returns; that is why each later addition is
  // followed by another sort.
  std::vector<std::string> kept = {"other.bytes.tmp-abc123", "save.bytes",           "save.bytes.tmp",
                                   "save.bytes.tmp-abc1234", "save.bytes.tmp-fold01", "save.bytes.tmp-link01",
                                   "victim"};
  if (::geteuid() == 0) {
    // Only root can give a file away: another user's file of that name stays.
    const fs::path foreign = dir.Path() / "save.bytes.tmp-other1";
    std::ofstream(foreign) << "someone else's";
    ASSERT_EQ(::chown(foreign.c_str(), 4242, 4242), 0);
    kept.push_back("save.bytes.tmp-other1");
    std::sort(kept.begin(), kept.end());
  }

  // Through a folder that is a link, nothing is removed.
  const fs::path linked = dir.Path() / "linked";
  fs::create_directory_symlink(dir.Path(), linked);
  // This runs while both real leftovers still exist, so a result of 0 means they were refused and
  // not that there was nothing to find.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(linked / "save.bytes"), 0);

  // The two are the files ending in abc123 and XYZ789 that belong to save.bytes.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(file), 2);
  kept.push_back("linked");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir.Path()), kept);
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_EQ(ReadFile(file), "record");
  // A folder that does not exist counts as nothing to remove, not as a failure.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(dir.Path() / "missing" / "save.bytes"), 0);
}

}  // namespace
