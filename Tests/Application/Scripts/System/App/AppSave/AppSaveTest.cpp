/*
 * Checks the typed key and value store that groups of saved values share. GroupG opens the typed
 * Get and Set to the tests, and the fixture also reaches the device's Preferences, so a value
 * written through the group can be checked under its full key. Covered are counters that start
 * from absent keys, saturation at the 32-bit limits, defaults, deletion and saving to the file.
 */
#include "Application/Scripts/System/App/AppSave/AppSave.h"

#include <gtest/gtest.h>

#include <limits>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Device/Preferences.h"
#include "Tests/Support/TestEngine.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A group named G whose typed store operations the test can reach.
class GroupG : public AppSave {
 public:
  using AppSave::Get;
  using AppSave::Set;
  void DeleteAll() override { Delete("Score"); }

 protected:
  // Put before each key with an underscore: "Score" is stored as "G_Score".
  std::string GroupKey() const override { return "G"; }
};

class AppSaveTest : public ::testing::Test {
 protected:
  engine::Preferences& Prefs() { return e->GetDevice().Prefs(); }
  testing_support::TestEngine e;
  GroupG g;
};

TEST_F(AppSaveTest, AddAndSubStartFromAnAbsentKeyUnderTheGroupKey) {
  g.Add("Score", 5);
  EXPECT_EQ(Prefs().GetInt("G_Score"), 5);
  g.Add("Score", 5);
  EXPECT_EQ(Prefs().GetInt("G_Score"), 10);
  EXPECT_FALSE(Prefs().HasKey("Score"));

  g.Sub("Lives", 2);
  EXPECT_EQ(Prefs().GetInt("G_Lives"), -2);
  // Subtracting a negative value adds: -2 - (-7) = 5.
  g.Sub("Lives", -7);
  EXPECT_EQ(g.Get("Lives", int32_t{0}), 5);

  g.Add("Time", 1.5f);
  g.Add("Time", 0.25f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("G_Time"), 1.75f);
  g.Sub("Drift", 0.5f);
  EXPECT_FLOAT_EQ(g.Get("Drift", 0.0f), -0.5f);
}

TEST_F(AppSaveTest, IntegerCountersSaturateAtTheLimits) {
  struct Case {
    // False leaves the key deleted, so the counter starts from 0 and the start column is not used.
    bool present;
    int32_t start;
    bool add;
    int32_t value;
    int32_t expected;
  };
  const Case cases[] = {
      {true, kMax - 1, true, 5, kMax},
      {true, kMax, true, kMax, kMax},
      {true, kMin + 1, false, 5, kMin},
      {true, kMin, true, -1, kMin},
      {true, -1, false, kMax, kMin},
      {true, 0, false, kMin, kMax},  // -(-2^31) does not fit either
      {false, 0, false, kMin, kMax},
      {false, 0, true, kMin, kMin},
      {true, 100, false, 30, 70},
  };
  for (const auto& c : cases) {
    // Clears the result of the previous case, which the absent cases would otherwise start from.
    g.Delete("Count");
    if (c.present) g.Set("Count", c.start);
    if (c.add) {
      g.Add("Count", c.value);
    } else {
      g.Sub("Count", c.value);
    }
    // The default 12345 is no expected result, so a counter that was never written cannot pass by
    // accident.
    EXPECT_EQ(g.Get("Count", int32_t{12345}), c.expected)
        << (c.present ? std::to_string(c.start) : "absent") << (c.add ? " + " : " - ") << c.value;
  }
}

TEST_F(AppSaveTest, TypedValuesDefaultsDeleteAndSave) {
  EXPECT_EQ(g.Get("Name", "nobody"), "nobody");
  g.Set("Name", "Gary");
  EXPECT_EQ(Prefs().GetString("G_Name"), "Gary");
  EXPECT_EQ(g.Get("Name", int32_t{3}), 3);  // the wrong kind reads as the default
  g.Set("Ratio", 0.5f);
  EXPECT_FLOAT_EQ(g.Get("Ratio", 0.0f), 0.5f);

  g.Delete("Name");
  EXPECT_FALSE(Prefs().HasKey("G_Name"));
  EXPECT_TRUE(g.Save());
  // A second Preferences over the same file shows that Save reached the disk.
  engine::Preferences reread(Prefs().File());
  EXPECT_FLOAT_EQ(reread.GetFloat("G_Ratio"), 0.5f);
  EXPECT_FALSE(reread.HasKey("G_Name"));
}

}  // namespace
