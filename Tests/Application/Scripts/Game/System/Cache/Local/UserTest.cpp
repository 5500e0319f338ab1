/*
 * Checks the player's record on its own, without files: its two sets of starting values, the
 * lookup in the released list, the capped count and the repair of loaded values. Repair returns
 * whether it changed anything, and the tests pin both that result and the fields it must leave
 * alone.
 */
#include "Application/Scripts/Game/System/Cache/Local/User.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Cache::Local::User;

TEST(UserTest, ConstructorAndInitAreTheTwoValueSets) {
  const User empty;
  EXPECT_EQ(empty.SelectedOjisan, 0);
  EXPECT_EQ(empty.SelectedRow, 0);
  EXPECT_FALSE(empty.ReleaseOjisanList.has_value());

  User user;
  user.AngryCount = 40;
  user.NewFlag = true;
  user.Init();
  EXPECT_EQ(user.SelectedOjisan, 1);
  EXPECT_EQ(user.SelectedType, 0);
  EXPECT_EQ(user.SelectedRow, 1);
  EXPECT_EQ(user.AngryCount, 0);
  EXPECT_FALSE(user.NewFlag);
  EXPECT_EQ(user.ReleaseOjisanList, (std::vector<int32_t>{1, 2}));
}

TEST(UserTest, IsReleaseOjisanLooksInTheList) {
  User user;
  // A constructed record has no list at all, which must read as nothing released.
  EXPECT_FALSE(user.IsReleaseOjisan(1));
  user.Init();
  EXPECT_TRUE(user.IsReleaseOjisan(2));
  EXPECT_FALSE(user.IsReleaseOjisan(3));
}

TEST(UserTest, AngryCountStopsAtTheMaximum) {
  User user;
  user.AngryCount = std::numeric_limits<int32_t>::max() - 1;
  user.AddAngryCount();
  EXPECT_EQ(user.AngryCount, std::numeric_limits<int32_t>::max());
  // At the maximum another step must leave the count as it is, since signed overflow is undefined
  // behaviour.
  user.AddAngryCount();
  EXPECT_EQ(user.AngryCount, std::numeric_limits<int32_t>::max());
}

TEST(UserTest, RepairTouchesOnlyWhatNoScreenCouldUse) {
  struct Case {
    int32_t row;
    int32_t type;
    bool list;
    int32_t wantRow;
    int32_t wantType;
    bool changed;
  };
  // Rows 0 to 3 and types 0 and 1 are kept. Row 4 or -1 becomes 1, type 2 or -5 becomes 0, and a
  // missing list becomes the starters.
  const Case cases[] = {
      {0, 0, true, 0, 0, false}, {3, 1, true, 3, 1, false}, {4, 0, true, 1, 0, true},
      {-1, 1, true, 1, 1, true}, {2, 2, true, 2, 0, true},  {2, -5, true, 2, 0, true},
      {2, 1, false, 2, 1, true},
  };
  for (const auto& c : cases) {
    User user;
    user.AngryCount = 57;
    user.SelectedRow = c.row;
    user.SelectedType = c.type;
    // The single id 5 is not a starter, so a repair that wrongly reset an existing list would
    // show.
    if (c.list) user.ReleaseOjisanList = std::vector<int32_t>{5};
    EXPECT_EQ(user.Repair(), c.changed) << c.row << "/" << c.type;
    EXPECT_EQ(user.SelectedRow, c.wantRow);
    EXPECT_EQ(user.SelectedType, c.wantType);
    EXPECT_EQ(user.ReleaseOjisanList, (c.list ? std::vector<int32_t>{5} : std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user.AngryCount, 57);
  }
}

TEST(UserTest, RepairBringsCountsBelowZeroToZeroAndKeepsTheRest) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t count;
    int32_t want;
  };
  for (const Case& c : {Case{kMin, 0}, Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{kMax, kMax}}) {
    SCOPED_TRACE(c.count);
    User user;
    user.Init();
    user.AngryCount = c.count;
    user.ReadFireCount = c.count;
    user.ReadAngryCount = c.count;
    // Init has made the other fields valid, so only a negative count can make Repair return true;
    // 0 is the lowest value it leaves alone.
    EXPECT_EQ(user.Repair(), c.count < 0);
    EXPECT_EQ(user.AngryCount, c.want);
    EXPECT_EQ(user.ReadFireCount, c.want);
    EXPECT_EQ(user.ReadAngryCount, c.want);
  }
}

}  // namespace
