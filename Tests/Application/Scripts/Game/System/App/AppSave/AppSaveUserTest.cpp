/*
 * Shows how the player's saved values map onto the engine's preferences. Each property reads and
 * writes a key made of the group name and its own name, so the group can be deleted without
 * touching other keys. The values need a running engine but no manager; the manager only creates
 * the group when attached.
 */
#include "Application/Scripts/Game/System/App/AppSave/AppSaveUser.h"

#include <gtest/gtest.h>

#include "Application/Scripts/Game/System/App/AppSave/AppSaveManager.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Device/Preferences.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

namespace {

TEST(AppSaveUserTest, PropertiesLiveUnderTheUserGroupWithTheirDefaults) {
  testing_support::TestEngine e;
  engine::Preferences& prefs = e->GetDevice().Prefs();
  prefs.SetInt("SelectedOjisan", 9);  // a legacy key without the group stays apart
  AppSaveUser user;

  // No grouped key exists yet, so this is the default and not the 9 stored above.
  EXPECT_EQ(user.SelectedOjisan(), 1);
  EXPECT_EQ(user.FireCount(), 0);
  EXPECT_EQ(user.ReadFireCount(), 0);
  user.SetSelectedOjisan(4);
  user.SetFireCount(7);
  user.SetReadFireCount(2);
  EXPECT_EQ(prefs.GetInt("User_SelectedOjisan"), 4);
  EXPECT_EQ(prefs.GetInt("User_FireCount"), 7);
  EXPECT_EQ(prefs.GetInt("User_ReadFireCount"), 2);
  // Takes the name without its group and updates User_FireCount: 7 + 1 = 8.
  user.Add("FireCount", 1);
  EXPECT_EQ(user.FireCount(), 8);

  user.DeleteAll();
  EXPECT_EQ(user.SelectedOjisan(), 1);
  // The key itself is gone, so later reads fall back to the defaults.
  EXPECT_FALSE(prefs.HasKey("User_FireCount"));
  EXPECT_EQ(prefs.GetInt("SelectedOjisan"), 9);
}

TEST(AppSaveUserTest, TheManagerMakesItsGroupWhenAttachedAndIsOtherwiseNone) {
  testing_support::TestEngine e;
  EXPECT_EQ(AppSaveManager::Instance(), nullptr);
  e->CreateObject("Statics")->AddComponent<AppSaveManager>();
  ASSERT_NE(AppSaveManager::Instance(), nullptr);
  ASSERT_NE(AppSaveManager::Instance()->User(), nullptr);
  EXPECT_EQ(AppSaveManager::Instance()->User()->SelectedOjisan(), 1);
}

}  // namespace
