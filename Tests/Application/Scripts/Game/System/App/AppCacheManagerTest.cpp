/*
 * Exercises the game's local user cache through the real engine: where its file lands on disk,
 * which password encrypts it, and how deleting clears it. A test first puts the password's
 * environment variable in a known state, then attaches the manager to an engine object and reaches
 * the cache through the manager's singleton. That order matters because the cache takes its
 * options from the attached manager. The environment belongs to the whole process, so it is the
 * one state that could pass from test to test.
 */
#include "Application/Scripts/Game/System/App/AppCacheManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/SaveFile/SaveCipher.h"
#include "Tests/Support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using Cache::Local::User;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AppCacheManagerTest : public ::testing::Test {
 protected:
  // Runs before the engine member is torn down, and also after a failed assertion, so a password
  // set by one test does not reach the next.
  ~AppCacheManagerTest() override { ::unsetenv(AppCacheManager::PasswordVariable); }

  AppCacheManager& Attach() {
    e->CreateObject("Statics")->AddComponent<AppCacheManager>();
    return *AppCacheManager::Instance();
  }

  testing_support::TestEngine e;
};

TEST_F(AppCacheManagerTest, TheUserFileLivesUnderThePersistentDataDirectory) {
  ::unsetenv(AppCacheManager::PasswordVariable);
  auto& manager = Attach();
  CacheUser& cache = manager.Local().User();
  EXPECT_EQ(manager.Local().Dir(), "Local");
  EXPECT_EQ(cache.Path(), "Caches/Local/UserData.bytes");
  EXPECT_EQ(cache.Options().baseDirectory, e->GetDevice().PersistentDataPath());
  EXPECT_EQ(cache.Options().encryption, savefile::SaveEncryption::Aes);
  EXPECT_FALSE(cache.Options().password.empty());

  User user;
  user.Init();
  engine::LogCapture log;
  ASSERT_TRUE(cache.Save(user));
  EXPECT_EQ(fs::file_size(e.DataDir() / "Caches" / "Local" / "UserData.bytes"), 256u);
  // The capture starts just before Save, so this covers the lines logged while the file is
  // written.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(cache.Options().password), std::string::npos);

  manager.Delete();
  EXPECT_FALSE(fs::exists(e.DataDir() / "Caches" / "Local" / "UserData.bytes"));
}

TEST_F(AppCacheManagerTest, ASettingReplacesTheBuiltInPassword) {
  ::setenv(AppCacheManager::PasswordVariable, "configuredword", 1);
  CacheUser& cache = Attach().Local().User();
  EXPECT_EQ(cache.Options().password, "configuredword");

  User user;
  user.Init();
  cache.Save(user);
  const auto file = ReadFile(e.DataDir() / "Caches" / "Local" / "UserData.bytes");
  std::string body;
  EXPECT_FALSE(savefile::SaveCipher::Open(file, "configuredword", body));
  EXPECT_EQ(body.size(), 225u);
}

TEST_F(AppCacheManagerTest, AnEmptySettingKeepsTheBuiltInPassword) {
  ::unsetenv(AppCacheManager::PasswordVariable);
  std::string builtIn;
  {
    // A second engine supplies the reference value. Its scope ends before the fixture attaches its
    // own manager, and builtIn is a separate string that outlives it.
    testing_support::TestEngine other;
    other->CreateObject("Statics")->AddComponent<AppCacheManager>();
    builtIn = AppCacheManager::Instance()->Local().User().Options().password;
  }
  ::setenv(AppCacheManager::PasswordVariable, "", 1);
  EXPECT_EQ(Attach().Local().User().Options().password, builtIn);
}

}  // namespace
