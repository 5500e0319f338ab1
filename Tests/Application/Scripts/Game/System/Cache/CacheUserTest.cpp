/*
 * Runs the player's record cache against real files in a temporary folder and checks what survives
 * from one run of the game to the next. A test usually prepares a file or saves through one cache,
 * then builds another cache over the same folder and compares its record, its log lines and the
 * files left behind. Loading happens at a cache's first use, not in its constructor, so files,
 * permissions and the log capture have to be in place before that first call. The cases cover
 * plain saves, damaged or repairable files, interrupted saves, failing reads and writes, and the
 * size limit.
 */
#include "Application/Scripts/Game/System/Cache/CacheUser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include "Platform/Engine/Device/FileWriter.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/SaveFile/SaveCipher.h"
#include "Tests/Support/EnforcedPermissions.h"
#include "Tests/Support/TempDir.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace cache_user_test {
namespace {

namespace fs = std::filesystem;
using Cache::Local::User;
using savefile::SaveCipher;

// The exact JSON text of a freshly initialised record, field order included. It is 225 bytes long,
// so it seals to 16 + 16 * (225 / 16 + 1) = 256 bytes, the file size the first test expects.
constexpr std::string_view kInitBody =
    R"({"SelectedOjisan":1,"SelectedType":0,"SelectedRow":1,"AngryCount":0,"ReadFireCount":0,)"
    R"("ReleaseOjisanList":[1,2],"IsBigObasan":false,"IsObasan":false,"HitFiexd":false,"NewFlag":false,)"
    R"("ReadAngryCount":0,"IsDataMigration":false})";

// A file that is missing or cannot be opened comes back as an empty string, the same as an empty
// file, so tests that care about absence ask fs::exists as well.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the missing parent folders first, because a test may place a file before any cache has
// made the folder. An existing file is replaced whole.
void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Finds the copies the cache set aside, which it recognises by their name prefix alone. The early
// return matters because iterating a folder that does not exist would throw. The order of the
// result is unspecified, so tests index it only after checking that it holds one entry.
std::vector<fs::path> KeptAside(const fs::path& folder) {
  std::vector<fs::path> out;
  if (!fs::exists(folder)) return out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("UserData.bytes.damaged-")) out.push_back(entry.path());
  }
  return out;
}

// The record as a first run starts with it: Init's values, which differ from those of a plain
// constructed User.
User InitUser() {
  User u;
  u.Init();
  return u;
}

// Each new cache over the same folder is one run of the game.
class CacheUserTest : public ::testing::Test {
 protected:
  CacheUserTest() {
    options.baseDirectory = dir.Path();
    options.encryption = savefile::SaveEncryption::Aes;
    options.password = "testpassword";
  }

  // Builds a cache with the shared options and nothing carried over in memory, so what it knows
  // must come from the disk. In NewRun()->Data() the cache dies at the end of the full expression,
  // so the result must be compared or copied there.
  std::unique_ptr<CacheUser> NewRun() { return std::make_unique<CacheUser>("Caches/Local", options); }
  fs::path Folder() const { return dir.Path() / "Caches" / "Local"; }
  fs::path File() const { return Folder() / "UserData.bytes"; }
  fs::path Temp() const { return Folder() / "UserData.bytes.tmp"; }
  // Makes the bytes of a save file without going through the cache, so a test can plant any body,
  // or one sealed with another password. Seal's result tests as false on success, hence
  // EXPECT_FALSE.
  std::string Sealed(std::string_view body, std::string_view password = "testpassword") const {
    std::string file;
    EXPECT_FALSE(SaveCipher::Seal(body, password, file));
    return file;
  }

  testing_support::TempDir dir;
  savefile::SaveSettings options;
};

TEST_F(CacheUserTest, AFirstRunRecordIsTheKnownFile) {
  auto cache = NewRun();
  EXPECT_EQ(cache->Path(), "Caches/Local/UserData.bytes");
  EXPECT_FALSE(cache->IsExist());
  ASSERT_TRUE(cache->Save(InitUser()));
  EXPECT_TRUE(cache->IsExist());

  // Opens the file by hand instead of through a second cache, so a change of format that reader
  // and writer share would still be noticed.
  const auto file = ReadFile(File());
  ASSERT_EQ(file.size(), 256u);
  std::string body;
  // The first 16 bytes of the file are used twice, once in deriving the key and once in
  // decrypting; the encrypted body starts at offset 16.
  const auto key = SaveCipher::DeriveKey("testpassword", file.substr(0, 16), 100, 16);
  ASSERT_FALSE(SaveCipher::Decrypt(key, file.substr(0, 16), file.substr(16), body));
  EXPECT_EQ(body, kInitBody);
  EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(CacheUserTest, TheRecordIsReadOnceAndEveryChangeIsSavedWhole) {
  {
    auto cache = NewRun();
    cache->Save(InitUser());
  }
  // The first 16 bytes are remembered because a save has to seal with fresh ones, even under the
  // same password. The check below compares them after the second save.
  const auto firstIv = ReadFile(File()).substr(0, 16);
  auto cache = NewRun();
  User& user = cache->Data();
  EXPECT_EQ(user, InitUser());
  user.AddAngryCount();
  user.ReleaseOjisanList->push_back(5);
  // The argument is the cache's own record, so Save has to cope with being handed a reference to
  // what it already holds. The address check after it shows that references held by screens stay
  // good across a save.
  ASSERT_TRUE(cache->Save(user));
  EXPECT_EQ(&cache->Data(), &user);
  EXPECT_NE(ReadFile(File()).substr(0, 16), firstIv);
  EXPECT_FALSE(fs::exists(Temp()));

  // Later changes of the file do not reach this run's record.
  fs::remove(File());
  EXPECT_EQ(cache->Data().AngryCount, 1);

  // The file was removed above, so this save has to create it again from memory, with both the
  // count and the added id.
  cache->Save(user);
  EXPECT_EQ(NewRun()->Data(), user);
}

TEST_F(CacheUserTest, DeleteForgetsTheRecordAndTheFile) {
  auto cache = NewRun();
  cache->Save(InitUser());
  cache->Delete();
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(cache->IsExist());
  // The constructor's record, with the starter list so that no screen meets a missing one.
  User expected;
  // This is not Init's record: SelectedOjisan and SelectedRow stay 0 here, where Init sets both to
  // 1. Only the list is filled in.
  expected.ReleaseOjisanList = std::vector<int32_t>{1, 2};
  EXPECT_EQ(cache->Data(), expected);
  // Reading the record after a delete must not bring the file back.
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(CacheUserTest, DamagedFilesAreKeptAsideAndTheRunGoesOnAsAFirstRun) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cases fail at different stages. 10 bytes cannot hold the 16-byte start, and 33 leave 17
  // after it, which is no whole number of 16-byte blocks. The sealed ones decrypt with the right
  // password but hold a body that is no usable record.
  const Case cases[] = {
      {"0 bytes", ""},
      {"10 bytes", std::string(10, '\x11')},
      {"33 bytes", std::string(33, '\x22')},
      {"wrong password", Sealed(kInitBody, "otherpassword")},
      {"empty body", Sealed("")},
      {"null", Sealed("null")},
      {"not JSON", Sealed("hello, world")},
      {"JSON of the wrong shape", Sealed("[1,2,3]")},
      {"wrong kind of value", Sealed(R"({"AngryCount":"57"})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the files the previous case set aside; otherwise the count of one below would fail
    // from the second case on.
    fs::remove_all(dir.Path() / "Caches");
    WriteFile(File(), c.bytes);
    engine::LogCapture log;

    auto cache = NewRun();
    EXPECT_FALSE(cache->IsExist());
    EXPECT_EQ(log.Count("is damaged"), 1);
    const auto aside = KeptAside(Folder());
    // An ASSERT, because aside[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    EXPECT_FALSE(fs::exists(File()));

    // What start-up does on a first run, then a later run reads it.
    cache->Save(InitUser());
    EXPECT_EQ(NewRun()->Data(), InitUser());
    // The set-aside copy has to outlive the new save too, since it is the only place the player's
    // old bytes remain.
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
  }
}

TEST_F(CacheUserTest, ARecordWithoutAListIsRepairedAndTheOriginalKept) {
  // The record lacks its list, and row 9 lies outside the usable 0 to 3, so loading gives the
  // starters 1 and 2 and row 1. The valid count of 57 and selection of 3 must come through
  // unchanged.
  const auto original = Sealed(R"({"SelectedOjisan":3,"SelectedRow":9,"AngryCount":57})");
  WriteFile(File(), original);
  engine::LogCapture log;

  auto cache = NewRun();
  EXPECT_TRUE(cache->IsExist());
  const User& user = cache->Data();
  EXPECT_EQ(user.AngryCount, 57);
  EXPECT_EQ(user.SelectedOjisan, 3);
  EXPECT_EQ(user.SelectedRow, 1);
  EXPECT_EQ(user.ReleaseOjisanList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(log.Count("had to be repaired"), 1);
  const auto aside = KeptAside(Folder());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), original);
  // Repair happens in memory only. The file is copied aside rather than moved, and loading does
  // not rewrite it; the repaired values reach the disk with the next save.
  EXPECT_EQ(ReadFile(File()), original);
}

TEST_F(CacheUserTest, AnInterruptedSaveLeavesAReadableRecord) {
  User saved = InitUser();
  saved.AngryCount = 10;
  User newer = saved;
  newer.AngryCount = 11;
  JsonWriter w;
  UserFormatter::Serialize(w, &newer);
  const auto newerFile = Sealed(w.Text());

  // The old file is untouched until the rename, so it is what the next run reads.
  NewRun()->Save(saved);
  // Both files are whole here and the temporary one is newer, yet the record under its final name
  // wins.
  WriteFile(Temp(), newerFile);
  EXPECT_EQ(NewRun()->Data(), saved);

  // A first-run save cut off before its rename: the whole ".tmp" becomes the record.
  fs::remove(File());
  {
    engine::LogCapture log;
    auto cache = NewRun();
    EXPECT_TRUE(cache->IsExist());
    EXPECT_EQ(cache->Data(), newer);
    EXPECT_EQ(log.Count("restored from an interrupted save"), 1);
    EXPECT_FALSE(fs::exists(Temp()));
  }

  // A ".tmp" cut off mid-write is never taken for the record.
  fs::remove(File());
  // Three cut-off points: nothing at all, 100 bytes, which leave 84 after the start and so no
  // whole blocks, and one block short. The last still has a valid length (256 - 16 = 240), so it
  // must be refused by its contents: its final decrypted byte is JSON text, not padding.
  for (size_t keep : {size_t{0}, size_t{100}, newerFile.size() - 16}) {
    WriteFile(Temp(), std::string_view(newerFile).substr(0, keep));
    engine::LogCapture log;
    auto cache = NewRun();
    EXPECT_FALSE(cache->IsExist()) << keep;
    EXPECT_EQ(log.Count("unreadable"), 1) << keep;
    cache->Save(InitUser());
    EXPECT_EQ(NewRun()->Data(), InitUser());
    // Removes the record just saved, so that the next length again meets a folder with only a
    // temporary file.
    fs::remove(File());
  }
}

// A save killed before its rename leaves a temporary file that is never a finished record:
// the cache's first touch removes it, and only it.
TEST_F(CacheUserTest, TheFirstTouchRemovesTheLeftoverOfAKilledSaveAndNothingElse) {
  User saved = InitUser();
  saved.AngryCount = 10;
  NewRun()->Save(saved);
  const std::string record = ReadFile(File());
  User newer = saved;
  newer.AngryCount = 11;
  JsonWriter w;
  UserFormatter::Serialize(w, &newer);
  // The leftover holds a complete, newer record with count 11, so the test also shows that a file
  // with such a suffix is deleted and not restored, unlike the plain ".tmp".
  WriteFile(Folder() / "UserData.bytes.tmp-abc123", Sealed(w.Text()));
  const fs::path victim = dir.Path() / "victim";
  WriteFile(victim, "precious");
  // A symbolic link whose name fits the leftover pattern. Neither the link nor the file it points
  // to may be touched.
  fs::create_symlink(victim, Folder() / "UserData.bytes.tmp-link01");
  // The suffix has seven characters where the removed leftover has six, so this name does not
  // match and the file stays.
  WriteFile(Folder() / "UserData.bytes.tmp-abc1234", "a name of its own");
  WriteFile(Folder() / "notes.txt", "the player's");

  for (int touch = 0; touch < 3; ++touch) {
    SCOPED_TRACE(touch);
    engine::LogCapture log;
    auto cache = NewRun();
    // Each way the cache is first touched.
    if (touch == 0) {
      EXPECT_TRUE(cache->IsExist());
    } else if (touch == 1) {
      EXPECT_EQ(cache->Data(), saved) << "the record is the last one renamed into place";
    } else {
      cache->Delete();
    }
    EXPECT_FALSE(fs::exists(Folder() / "UserData.bytes.tmp-abc123"));
    EXPECT_EQ(log.Count("1 temporary file(s) of interrupted saves removed"), 1);
    EXPECT_TRUE(fs::is_symlink(Folder() / "UserData.bytes.tmp-link01"));
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(ReadFile(Folder() / "UserData.bytes.tmp-abc1234"), "a name of its own");
    EXPECT_EQ(ReadFile(Folder() / "notes.txt"), "the player's");
    EXPECT_EQ(KeptAside(Folder()).size(), 0u);
    // Only the last round deletes the record. The first two must leave it in place, as each
    // following round starts from it.
    EXPECT_EQ(fs::exists(File()), touch < 2);
    // Puts a leftover back for the next round, as the cache has just removed the previous one.
    WriteFile(Folder() / "UserData.bytes.tmp-abc123", "cut off");
  }
}

// Whether saves are written in place or on the writer's thread, a run none of whose saves
// reached the disk ends with a line that says so; one save that did is enough to be quiet.
TEST_F(CacheUserTest, ARunWhoseEverySaveFailedEndsBySayingSo) {
  for (bool threaded : {false, true}) {
    for (bool oneWritten : {false, true}) {
      SCOPED_TRACE(std::string(threaded ? "on the writer's thread" : "in place") + (oneWritten ? ", one written" : ""));
      fs::remove_all(dir.Path() / "Caches");
      // A file where the folder should be fails every write, for root too.
      WriteFile(dir.Path() / "Caches", "");
      savefile::SaveSettings failing = options;
      if (threaded) failing.writer = std::make_shared<engine::FileWriter>();
      engine::LogCapture log;
      {
        // The cache lives in an inner scope because the line is logged when it is destroyed. The
        // log capture is declared outside so that it is still listening then.
        CacheUser cache("Caches/Local", failing);
        cache.Save(InitUser());
        cache.Update([](User& user) { user.AngryCount = 1; });
        // Lets the queued writes fail before the blocking file is removed. Without this wait they
        // could run afterwards and succeed, and the count of failed saves would depend on timing.
        if (threaded) failing.writer->Drain();
        if (oneWritten) {
          fs::remove(dir.Path() / "Caches");
          cache.Update([](User& user) { user.AngryCount = 2; });
        }
        EXPECT_EQ(log.Count("progress was not saved"), 0) << "only at the end";
      }
      // One Save and one Update make 2 attempts; the third, made once the path is free, would make
      // 3. In that case the line must not appear, although the first two attempts failed.
      EXPECT_EQ(log.Count("none of this run's " + std::to_string(oneWritten ? 3 : 2) +
                          " save(s) reached the disk; this run's progress was not saved"),
                oneWritten ? 0 : 1);
    }
  }
}

TEST_F(CacheUserTest, AWriteIntoAReadOnlyFolderKeepsTheFileAndTheChangeAndIsRetried) {
  auto cache = NewRun();
  cache->Save(InitUser());
  const auto before = ReadFile(File());
  User& user = cache->Data();
  user.AngryCount = 3;

  // Without write permission on the folder no file can be created or renamed in it, while the
  // existing record can still be read.
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    testing_support::EnforcedPermissions enforced;
    // Root passes permission checks regardless of the mode bits. When that cannot be switched off,
    // the save would succeed and the test would prove nothing, so it is skipped.
    if (!enforced.Active()) GTEST_SKIP() << "cannot make permissions bind";
    engine::LogCapture log;
    EXPECT_FALSE(cache->Save(user));
    EXPECT_EQ(log.Count("not saved"), 1);
  }
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_FALSE(fs::exists(Temp()));
  EXPECT_EQ(cache->Data().AngryCount, 3);

  // The failed save must not block later ones: once the folder is writable, saving what memory
  // holds is enough to bring the file up to date.
  EXPECT_TRUE(cache->Save(cache->Data()));
  EXPECT_EQ(NewRun()->Data().AngryCount, 3);
}

TEST_F(CacheUserTest, UpdateChangesTheRecordInMemoryAndOnDiskAndSaysWhenTheFileWasNotWritten) {
  auto cache = NewRun();
  const User* inMemory = &cache->Data();
  EXPECT_TRUE(cache->Update([](User& user) { user.AngryCount = 2; }));
  EXPECT_EQ(&cache->Data(), inMemory);
  EXPECT_EQ(NewRun()->Data().AngryCount, 2);
  const auto before = ReadFile(File());

  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    testing_support::EnforcedPermissions enforced;
    if (!enforced.Active()) GTEST_SKIP() << "cannot make permissions bind";
    engine::LogCapture log;
    // Adds to the 2 already saved, so memory holds 5 while the file still says 2. The change
    // stands even though Update returns false.
    EXPECT_FALSE(cache->Update([](User& user) { user.AngryCount += 3; }));
    EXPECT_EQ(log.Count("not saved"), 1);
  }
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(cache->Data().AngryCount, 5);

  // The next change writes the one that was kept in memory along with it.
  EXPECT_TRUE(cache->Update([](User& user) { user.NewFlag = true; }));
  // Copied by value, because the cache that owns the record is gone after this statement.
  const User saved = NewRun()->Data();
  EXPECT_EQ(saved.AngryCount, 5);
  EXPECT_TRUE(saved.NewFlag);
}

TEST_F(CacheUserTest, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
  // Seven bytes are too short for any sealed file, so the cache wants to set it aside, which the
  // read-only folder prevents.
  WriteFile(File(), "garbage");
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    testing_support::EnforcedPermissions enforced;
    if (!enforced.Active()) GTEST_SKIP() << "cannot make permissions bind";
    engine::LogCapture log;
    auto cache = NewRun();
    EXPECT_FALSE(cache->IsExist());
    EXPECT_FALSE(cache->Save(InitUser()));
    // The refused save still updates memory, so the game can go on with the initial record for
    // this run.
    EXPECT_EQ(cache->Data(), InitUser());
  }
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(ReadFile(File()), "garbage");
}

// A file that is there but cannot be read now (a disk error, no permission, no descriptors
// left) may be whole: it is not damaged, never moved and never written over in this run.
TEST_F(CacheUserTest, AFileThatCannotBeReadNowIsLeftAsItIsAndALaterRunReadsItWhole) {
  User saved = InitUser();
  saved.AngryCount = 41;
  saved.ReleaseOjisanList->push_back(7);
  NewRun()->Save(saved);
  const auto before = ReadFile(File());

  struct Case {
    const char* name;
    // The first use of a new run's cache while the file cannot be read; none to skip.
    std::function<std::unique_ptr<CacheUser>()> firstUse;
  };
  const Case cases[] = {
      {"a disk error",
       [&] {
         // Changes a copy of the options, so the caches that NewRun makes later read the file
         // normally.
         auto failing = options;
         failing.readFile = [](const fs::path& file, size_t, std::string&) {
           return savefile::SaveError{savefile::SaveErrorCode::Io, file.string() + ": read: " + std::strerror(EIO)};
         };
         auto cache = std::make_unique<CacheUser>("Caches/Local", failing);
         // Forces the first read while the failure is in force. In the two cases below the cause
         // is lifted before the cache is returned, so a later first use would simply succeed.
         cache->IsExist();
         return cache;
       }},
      {"no permission",
       [&]() -> std::unique_ptr<CacheUser> {
         fs::permissions(File(), fs::perms::none);
         testing_support::EnforcedPermissions enforced;
         auto cache = enforced.Active() ? NewRun() : nullptr;
         if (cache) cache->IsExist();
         fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
         return cache;
       }},
      {"no descriptors left",
       [&]() -> std::unique_ptr<CacheUser> {
         rlimit saved{};
         if (::getrlimit(RLIMIT_NOFILE, &saved) != 0) return nullptr;
         // open returns the lowest free descriptor number, and the limit is one above the highest
         // number allowed. If 0 to 5 are in use, this gives 6, and a limit of 6 leaves no number
         // for another file.
         const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
         if (lowest < 0) return nullptr;
         ::close(lowest);
         rlimit none = saved;
         none.rlim_cur = static_cast<rlim_t>(lowest);
         if (::setrlimit(RLIMIT_NOFILE, &none) != 0) return nullptr;
         auto cache = NewRun();
         cache->IsExist();
         ::setrlimit(RLIMIT_NOFILE, &saved);
         return cache;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    auto cache = c.firstUse();
    if (!cache) {
      ADD_FAILURE() << "could not make the read fail";
      continue;
    }
    EXPECT_FALSE(cache->IsExist());
    // Exactly one line in total, not just one that matches: a read failure must not also be
    // reported as damage or as a repair.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("could not be read"), std::string::npos) << log.Lines()[0].text;

    // What start-up and a screen do; the file is readable again by now, and still untouched.
    EXPECT_FALSE(cache->Save(InitUser()));
    User& user = cache->Data();
    EXPECT_EQ(user, InitUser());
    user.AddAngryCount();
    // Saving stays refused for the whole run even though the file is readable again, since this
    // cache never saw its contents and would replace a record with count 41. The refusals add no
    // log lines.
    EXPECT_FALSE(cache->Save(user));
    EXPECT_EQ(cache->Data().AngryCount, 1);
    EXPECT_EQ(log.Lines().size(), 1u);

    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_TRUE(KeptAside(Folder()).empty());
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(NewRun()->Data(), saved);
  }
}

TEST_F(CacheUserTest, AFileFarLargerThanAnyRecordIsDamagedAndNotLoaded) {
  // A record in every other way, with its list padded past the bound.
  std::string body = R"({"AngryCount":9,"ReleaseOjisanList":[1)";
  while (body.size() <= CacheUser::MaxFileSize) body += ",2";
  body += "]}";
  WriteFile(File(), Sealed(body));
  engine::LogCapture log;
  auto cache = NewRun();
  EXPECT_FALSE(cache->IsExist());
  EXPECT_EQ(log.Count("is damaged (too large)"), 1);
  EXPECT_EQ(KeptAside(Folder()).size(), 1u);
  EXPECT_EQ(cache->Data().AngryCount, 0);
}

TEST_F(CacheUserTest, CountsBelowZeroLoadAsZeroAndTheOriginalIsKept) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t count;
    int32_t want;
  };
  // The two negative counts are repaired to 0. The largest int32_t is valid and must pass
  // unchanged, with no copy set aside.
  for (const Case& c : {Case{kMin, 0}, Case{-1, 0}, Case{kMax, kMax}}) {
    SCOPED_TRACE(c.count);
    fs::remove_all(Folder());
    User stored = InitUser();
    stored.AngryCount = c.count;
    stored.ReadAngryCount = c.count;
    JsonWriter w;
    UserFormatter::Serialize(w, &stored);
    WriteFile(File(), Sealed(w.Text()));
    engine::LogCapture log;
    auto cache = NewRun();
    EXPECT_EQ(cache->Data().AngryCount, c.want);
    EXPECT_EQ(cache->Data().ReadAngryCount, c.want);
    EXPECT_EQ(KeptAside(Folder()).size(), c.count < 0 ? 1u : 0u) << "a repaired record's original is kept";
    cache->Save(cache->Data());
    EXPECT_EQ(NewRun()->Data().AngryCount, c.want);
  }
}

// The length of the JSON before sealing, which is what decides the size of the file.
size_t BodyLength(const User& user) {
  JsonWriter w;
  UserFormatter::Serialize(w, &user);
  return w.Text().size();
}

// A record whose body is exactly size bytes: the starters and then distinct ids no character
// has, seven digits each, the last few widened to eight.
User RecordOfBodySize(size_t size) {
  User user = InitUser();
  auto& list = *user.ReleaseOjisanList;
  size_t length = BodyLength(user);
  // Each id costs a comma and seven digits, 8 bytes in all, so this loop stops with fewer than 8
  // bytes to go.
  for (int32_t id = 1000000; length + 8 <= size; ++id, length += 8) list.push_back(id);
  // Makes up the rest one byte at a time: 1000000 + 9000000 = 10000000 has one digit more. Index 2
  // skips the two starters, and the widened ids cannot equal the seven-digit ones.
  for (size_t i = 0; length < size; ++i, ++length) list[2 + i] += 9000000;
  EXPECT_EQ(BodyLength(user), size);
  return user;
}

// The largest record the reader takes is the largest the writer writes: one that seals to the
// limit is saved and read back whole; one block more is refused and the file stays as it was.
TEST_F(CacheUserTest, EveryRecordTheCacheWritesReadsBackAndALargerOneIsRefused) {
  // A body of n bytes seals to 16 + 16 * (n / 16 + 1) bytes.
  const size_t largest = CacheUser::MaxFileSize - 17;
  const User fits = RecordOfBodySize(largest);
  {
    auto cache = NewRun();
    ASSERT_TRUE(cache->Save(fits));
  }
  EXPECT_EQ(fs::file_size(File()), CacheUser::MaxFileSize);
  engine::LogCapture log;
  auto cache = NewRun();
  EXPECT_EQ(cache->Data(), fits) << "read back whole, not set aside";
  EXPECT_EQ(KeptAside(Folder()).size(), 0u);

  const std::string before = ReadFile(File());
  const User tooLarge = RecordOfBodySize(largest + 1);
  EXPECT_FALSE(cache->Save(tooLarge));
  EXPECT_EQ(log.Count("not saved (too large)"), 1);
  EXPECT_EQ(ReadFile(File()), before) << "byte for byte";
  EXPECT_EQ(cache->Data(), tooLarge) << "kept in memory";
  // Memory already holds the record that is too large, and another id makes it longer, so Update
  // has to be refused as well.
  EXPECT_FALSE(cache->Update([](User& user) { user.ReleaseOjisanList->push_back(99999999); }));
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(NewRun()->Data(), fits);
}

TEST_F(CacheUserTest, ARepeatedIdInTheReleasedListIsDroppedAndTheOriginalKept) {
  // The row is valid and the list is there, so the repeated ids alone cause the repair. The first
  // occurrence of each id keeps its place: 1,2,2,5,1,5,3 becomes 1,2,5,3.
  const auto original = Sealed(R"({"SelectedRow":1,"AngryCount":5,"ReleaseOjisanList":[1,2,2,5,1,5,3]})");
  WriteFile(File(), original);
  engine::LogCapture log;
  auto cache = NewRun();
  EXPECT_EQ(cache->Data().ReleaseOjisanList, (std::vector<int32_t>{1, 2, 5, 3}));
  EXPECT_EQ(log.Count("had to be repaired"), 1);
  const auto aside = KeptAside(Folder());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), original);
  cache->Save(cache->Data());
  EXPECT_EQ(NewRun()->Data().ReleaseOjisanList, (std::vector<int32_t>{1, 2, 5, 3}));
}

TEST_F(CacheUserTest, NothingLoggedCarriesThePassword) {
  // A file sealed with another password takes the failure path, where a message would be most
  // likely to quote its inputs.
  WriteFile(File(), Sealed(kInitBody, "otherpassword"));
  engine::LogCapture log;
  auto cache = NewRun();
  cache->Data();
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("testpassword"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("otherpassword"), std::string::npos) << line.text;
  }
  // Makes sure something was logged, since the loop above would pass on an empty log.
  EXPECT_GE(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace cache_user_test
