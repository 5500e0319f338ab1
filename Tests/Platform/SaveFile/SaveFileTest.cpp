/*
 * Exercises saving, loading, deleting, renaming and copying against real files in a temporary
 * directory. Calls report through an error value that converts to false on success, so
 * ASSERT_FALSE around one means that it worked. Most tests use the fixture's encrypted settings,
 * where a file is a 16-byte IV followed by a padded body, and several work out exact file sizes
 * from that. Failures are provoked through the operating system, with odd file types, permissions
 * and size limits, and the previous file must survive a failed write. The last test holds back a
 * writer thread to check the order of queued work.
 */
#include "Platform/SaveFile/SaveFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Platform/Engine/Device/AtomicFile.h"
#include "Platform/Engine/Device/FileWriter.h"
#include "Platform/SaveFile/SaveCipher.h"
#include "Tests/Support/EnforcedPermissions.h"
#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using savefile::SaveCipher;
using savefile::SaveEncryption;
using savefile::SaveErrorCode;
using savefile::SaveFile;
using savefile::SaveSettings;

// Reads the disk directly, past the code under test. A file that cannot be opened comes back as an
// empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is flushed and closed when the statement ends, so the bytes are on file
// before the next call looks.
void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each test gets a fresh fixture, so changing the settings or the folder in one does not reach
// another.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() {
    settings.baseDirectory = dir.Path();
    settings.encryption = SaveEncryption::Aes;
    settings.password = "wickerlight";
  }

  fs::path Full(std::string_view path) const { return dir.Path() / path; }

  testing_support::TempDir dir;
  SaveSettings settings;
  static constexpr std::string_view kPath = "Caches/Local/UserData.bytes";
};

TEST_F(SaveFileTest, WriteCreatesFoldersAndReadsBackTheBytes) {
  ASSERT_FALSE(SaveFile::Exists(kPath, settings));
  ASSERT_FALSE(SaveFile::WriteRaw("{\"a\":1}", kPath, settings));
  EXPECT_TRUE(SaveFile::Exists(kPath, settings));
  // The body is 7 bytes, padded to one block of 16; with the 16-byte IV in front that makes 32.
  EXPECT_EQ(fs::file_size(Full(kPath)), 32u);
  EXPECT_FALSE(fs::exists(Full("Caches/Local/UserData.bytes.tmp")));

  std::string bytes;
  ASSERT_FALSE(SaveFile::ReadRaw(kPath, settings, bytes));
  EXPECT_EQ(bytes, "{\"a\":1}");

  // On disk: IV, then the body under the key derived from the password and that IV.
  const auto file = ReadFile(Full(kPath));
  std::string plain;
  // The first 16 bytes serve twice, as input to the key derivation and as the IV, so the password
  // and the file alone are enough to decrypt it.
  const auto key = SaveCipher::DeriveKey("wickerlight", file.substr(0, 16), 100, 16);
  ASSERT_FALSE(SaveCipher::Decrypt(key, file.substr(0, 16), file.substr(16), plain));
  EXPECT_EQ(plain, "{\"a\":1}");
}

TEST_F(SaveFileTest, ASecondWriteReplacesTheFileWithAFreshIv) {
  ASSERT_FALSE(SaveFile::WriteRaw("same", kPath, settings));
  const auto first = ReadFile(Full(kPath));
  ASSERT_FALSE(SaveFile::WriteRaw("same", kPath, settings));
  const auto second = ReadFile(Full(kPath));
  EXPECT_EQ(first.size(), second.size());
  // Equal bodies under one password must still differ on disk. As the key is derived from the IV
  // too, a new IV also means a new key.
  EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
  EXPECT_FALSE(fs::exists(Full(SaveFile::TempPath(kPath))));
}

TEST_F(SaveFileTest, ReadErrorsComeBackAsValues) {
  // A marker value: a failed read must leave the caller's string alone.
  std::string bytes = "untouched";
  EXPECT_EQ(SaveFile::ReadRaw(kPath, settings, bytes).code, SaveErrorCode::NotFound);

  fs::create_directories(Full("Caches/Local"));
  // 0 and 10 bytes cannot even hold the IV. 33 bytes leave 17 after it, which is not a whole
  // number of 16-byte blocks.
  for (auto [size, code] : {std::pair{0, SaveErrorCode::TooShort}, std::pair{10, SaveErrorCode::TooShort},
                            std::pair{33, SaveErrorCode::BadLength}}) {
    WriteFile(Full(kPath), std::string(static_cast<size_t>(size), '\x5a'));
    const auto error = SaveFile::ReadRaw(kPath, settings, bytes);
    EXPECT_EQ(error.code, code) << size << " bytes";
    EXPECT_EQ(bytes, "untouched");
  }

  // A folder at the path exists but is no regular file, so the answer is Io and not NotFound.
  fs::create_directories(Full("Folder.bytes"));
  EXPECT_EQ(SaveFile::ReadRaw("Folder.bytes", settings, bytes).code, SaveErrorCode::Io);
}

// The kernel answers EIO for a read of this process's memory at address 0: a real read error
// from a file that opens and stats as a regular file, as a failing disk gives.
TEST_F(SaveFileTest, AReadErrorIsAValueNotAnException) {
  fs::create_directories(Full("Caches/Local"));
  fs::create_symlink("/proc/self/mem", Full(kPath));
  std::string bytes = "untouched";
  savefile::SaveError error;
  ASSERT_NO_THROW(error = SaveFile::ReadRaw(kPath, settings, bytes));
  // Some systems refuse to open this file at all, in which case the read error cannot be produced
  // and the test is skipped.
  if (error.message.find("Permission denied") != std::string::npos) GTEST_SKIP() << "no /proc/self/mem here";
  EXPECT_EQ(error.code, SaveErrorCode::Io);
  EXPECT_NE(error.message.find("Input/output error"), std::string::npos) << error.message;
  EXPECT_EQ(bytes, "untouched");
}

TEST_F(SaveFileTest, AFileLargerThanTheLimitIsNotRead) {
  // Without encryption the file is exactly as long as its body, so the limits 99 and 100 fall on
  // either side of its 100 bytes. The limit is inclusive.
  settings.encryption = SaveEncryption::None;
  ASSERT_FALSE(SaveFile::WriteRaw(std::string(100, 'x'), "a.bytes", settings));
  std::string bytes = "untouched";
  settings.maxFileSize = 99;
  EXPECT_EQ(SaveFile::ReadRaw("a.bytes", settings, bytes).code, SaveErrorCode::TooLarge);
  EXPECT_EQ(bytes, "untouched");
  settings.maxFileSize = 100;
  EXPECT_FALSE(SaveFile::ReadRaw("a.bytes", settings, bytes));
  EXPECT_EQ(bytes, std::string(100, 'x'));
}

// The writer keeps to the reader's limit: what it writes always reads back, and what it refuses
// leaves the file as it was, with or without a writer thread.
TEST_F(SaveFileTest, AWriteOverTheLimitIsRefusedAndTheFileStaysAsItWas) {
  // A body of n bytes seals to 16 + 16 * (n / 16 + 1) bytes: 47 bytes make 64, 48 make 80.
  settings.maxFileSize = 64;
  for (bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "on the writer's thread" : "in place");
    // The writer stays in the settings for the whole second round, so writing and reading both go
    // through it.
    if (threaded) settings.writer = std::make_shared<engine::FileWriter>();
    ASSERT_FALSE(SaveFile::WriteRaw(std::string(47, 'a'), kPath, settings));
    // The next line reads the disk directly and would miss a write that is still queued.
    if (settings.writer) settings.writer->Drain();
    const std::string before = ReadFile(Full(kPath));
    EXPECT_EQ(before.size(), 64u);
    const auto error = SaveFile::WriteRaw(std::string(48, 'b'), kPath, settings);
    // The refusal is returned by the write call itself in both rounds, so the caller learns of it
    // even when the disk work happens on another thread.
    EXPECT_EQ(error.code, SaveErrorCode::TooLarge);
    EXPECT_NE(error.message.find("more than 64 bytes"), std::string::npos) << error.message;
    std::string bytes;
    ASSERT_FALSE(SaveFile::ReadRaw(kPath, settings, bytes));
    EXPECT_EQ(bytes, std::string(47, 'a'));
    EXPECT_EQ(ReadFile(Full(kPath)), before);
  }
}

// A pipe at the path would block an ordinary open for ever.
TEST_F(SaveFileTest, APipeAtThePathIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(Full("pipe.bytes").c_str(), 0600), 0);
  std::string bytes;
  // ReadFile takes a full path and a size limit, while ReadRaw resolves its path against the base
  // directory; both entrances must refuse the pipe.
  EXPECT_EQ(SaveFile::ReadFile(Full("pipe.bytes"), 1000, bytes).code, SaveErrorCode::Io);
  EXPECT_EQ(SaveFile::ReadRaw("pipe.bytes", settings, bytes).code, SaveErrorCode::Io);
}

TEST_F(SaveFileTest, MessagesNeverCarryThePassword) {
  settings.password = "sekritword";
  ASSERT_FALSE(SaveFile::WriteRaw("body", kPath, settings));
  // The file was sealed under the first password and is read under another, so neither may appear
  // in a message. The error code is not checked, because a wrong key can by chance produce a valid
  // padding.
  settings.password = "otherword";
  std::string bytes;
  for (int i = 0; i < 4; ++i) {
    const auto error = SaveFile::ReadRaw(kPath, settings, bytes);
    EXPECT_EQ(error.message.find("sekritword"), std::string::npos);
    EXPECT_EQ(error.message.find("otherword"), std::string::npos);
  }
}

TEST_F(SaveFileTest, WithoutEncryptionTheBytesAreStoredAsGiven) {
  settings.encryption = SaveEncryption::None;
  ASSERT_FALSE(SaveFile::WriteRaw("plain", "a.txt", settings));
  EXPECT_EQ(ReadFile(Full("a.txt")), "plain");
}

TEST_F(SaveFileTest, DeleteRemovesTheFileAndALeftoverTemporaryFile) {
  ASSERT_FALSE(SaveFile::WriteRaw("x", kPath, settings));
  // Imitates a write that was cut off before its temporary file was renamed into place.
  WriteFile(Full(SaveFile::TempPath(kPath)), "half");
  EXPECT_FALSE(SaveFile::Delete(kPath, settings));
  EXPECT_FALSE(fs::exists(Full(kPath)));
  EXPECT_FALSE(fs::exists(Full(SaveFile::TempPath(kPath))));
  // Deleting what is already gone counts as success.
  EXPECT_FALSE(SaveFile::Delete(kPath, settings));
}

TEST_F(SaveFileTest, AWriteIntoAReadOnlyFolderKeepsTheOldFileAndLeavesNoTemporaryFile) {
  ASSERT_FALSE(SaveFile::WriteRaw("old", kPath, settings));
  const auto before = ReadFile(Full(kPath));
  const auto folder = Full("Caches/Local");
  // Without write permission on the folder no temporary file can be created in it, though the
  // existing save stays readable.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    // Root ignores permission bits, so they must be made to bind for this scope. It closes before
    // the folder's permissions are restored.
    testing_support::EnforcedPermissions enforced;
    if (!enforced.Active()) GTEST_SKIP() << "cannot make permissions bind";
    const auto error = SaveFile::WriteRaw("new", kPath, settings);
    EXPECT_EQ(error.code, SaveErrorCode::Io);
    // The message names the temporary file, which shows that the write failed there and had not
    // touched the save.
    EXPECT_NE(error.message.find("UserData.bytes.tmp"), std::string::npos) << error.message;
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadFile(Full(kPath)), before);
  EXPECT_FALSE(fs::exists(Full(SaveFile::TempPath(kPath))));
}

// A full disk, as the file-size limit makes it for any user.
TEST_F(SaveFileTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  ASSERT_FALSE(SaveFile::WriteRaw("old", kPath, settings));
  const auto before = ReadFile(Full(kPath));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an ordinary error instead.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The old save takes 32 bytes and fits; the new one needs 16 + 16 * 13 = 224, so it fails
  // partway. Just the soft limit is lowered, which lets an ordinary user raise it again
  // afterwards.
  small.rlim_cur = 40;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto error = SaveFile::WriteRaw(std::string(200, 'n'), kPath, settings);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(error.code, SaveErrorCode::Io);
  EXPECT_EQ(ReadFile(Full(kPath)), before);
  EXPECT_FALSE(fs::exists(Full(SaveFile::TempPath(kPath))));
}

TEST_F(SaveFileTest, RenameReplacesTheTarget) {
  ASSERT_FALSE(SaveFile::WriteRaw("a", "a.bytes", settings));
  ASSERT_FALSE(SaveFile::WriteRaw("b", "b.bytes", settings));
  ASSERT_FALSE(SaveFile::Rename("a.bytes", "b.bytes", settings));
  std::string bytes;
  ASSERT_FALSE(SaveFile::ReadRaw("b.bytes", settings, bytes));
  EXPECT_EQ(bytes, "a");
  EXPECT_FALSE(SaveFile::Exists("a.bytes", settings));
  // The source went away with the first rename; a missing source is reported as Io here, not as
  // NotFound.
  EXPECT_EQ(SaveFile::Rename("a.bytes", "c.bytes", settings).code, SaveErrorCode::Io);
}

TEST_F(SaveFileTest, CopyKeepsTheStoredBytesAndNeverReplaces) {
  ASSERT_FALSE(SaveFile::WriteRaw("a", "a.bytes", settings));
  ASSERT_FALSE(SaveFile::Copy("a.bytes", "copy.bytes", settings));
  // Equal bytes mean the stored form was copied as it is; decrypting and sealing again would have
  // picked a new IV.
  EXPECT_EQ(ReadFile(Full("copy.bytes")), ReadFile(Full("a.bytes")));
  EXPECT_EQ(SaveFile::Copy("a.bytes", "copy.bytes", settings).code, SaveErrorCode::Io);
}

}  // namespace

namespace {

// With a writer, a save returns before the disk is touched, yet every read, test, delete or
// copy after it sees the file as the save left it.
TEST_F(SaveFileTest, WithAWriterEveryLaterOperationSeesTheQueuedWrites) {
  // While the test holds this lock, the writer's thread cannot get past the start of its write
  // function, so a queued save stays off the disk for as long as the test wants.
  std::mutex gate;
  std::unique_lock closed(gate);
  settings.writer = std::make_shared<engine::FileWriter>(
      [&gate](const fs::path& path, std::string_view bytes, std::string& error) {
        std::lock_guard wait(gate);
        // Once let through, the write is the real one, so the later checks see true files.
        return engine::AtomicFile::Write(path, bytes, error);
      });
  ASSERT_FALSE(SaveFile::WriteRaw("{\"a\":1}", kPath, settings));
  EXPECT_FALSE(fs::exists(Full(kPath)));  // still queued: the disk is held
  // Must come before the read: that waits for the queued write, which in turn waits for this lock.
  closed.unlock();
  std::string bytes;
  ASSERT_FALSE(SaveFile::ReadRaw(kPath, settings, bytes));
  EXPECT_EQ(bytes, "{\"a\":1}");

  // Holds the disk again, so that the second save is still queued when the call returns.
  closed.lock();
  ASSERT_FALSE(SaveFile::WriteRaw("{\"a\":2}", kPath, settings));
  closed.unlock();
  ASSERT_FALSE(SaveFile::Delete(kPath, settings));
  // Gives a write that had wrongly outlived the delete time to land, so that the check below would
  // catch it.
  settings.writer->Drain();
  EXPECT_FALSE(fs::exists(Full(kPath)));  // the queued write did not come back after the delete
}

}  // namespace
