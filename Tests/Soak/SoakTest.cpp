// The whole game under a seeded random player. TW_SOAK_SEED and TW_SOAK_ACTIONS choose another
// run; a failure prints both, and the same two replay it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Tests/Soak/SoakPlayer.h"
#include "Tests/Soak/SoakScreen.h"

namespace {

// The run the test suite plays: it finishes games on every grid size in both casts, unlocks a
// character in the collection and visits how-to-play, in well under a minute of a sanitizer build.
constexpr uint64_t kSeed = 11;
constexpr int kActions = 1500;
// Long enough to finish games, open the collection and see ads answer late.
constexpr int kReplayActions = 400;

uint64_t FromEnv(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(value, &end, 10);
  if (*end != '\0') {
    ADD_FAILURE() << name << " is not a whole number: " << value;
    return fallback;
  }
  return n;
}

TEST(SoakTest, ARandomPlayerKeepsEveryPromiseOfTheGame) {
  soak::SoakPlayer::Settings settings;
  settings.seed = FromEnv("TW_SOAK_SEED", kSeed);
  settings.actions = static_cast<int>(FromEnv("TW_SOAK_ACTIONS", kActions));
  soak::SoakPlayer player(settings, soak::GameScreens());
  player.Run();
  auto& tally = player.Counts();
  std::string visits;
  for (const auto& [screen, n] : tally.visits) visits += " " + screen + "=" + std::to_string(n);
  std::string counts;
  for (const auto& [name, n] : tally.counts) counts += ", " + name + " " + std::to_string(n);
  std::printf("soak seed %llu, %d actions: %d taps, %d drags, %d waits, %d screen changes (%s), %d saves%s\n",
              static_cast<unsigned long long>(settings.seed), settings.actions, tally.taps, tally.drags, tally.waits,
              tally.changes, visits.c_str() + 1, tally.saves, counts.c_str());
  EXPECT_GT(tally.changes, 0) << "the player never left the first screen";
  EXPECT_GT(tally.counts["games finished"], 0) << "the player never finished a game";
}

// What a failure's seed is for: the same seed plays the same screens at the same frames and
// ends with the same record.
TEST(SoakTest, ASeedPlayedTwiceGivesTheSameScreensAndTheSameRecord) {
  soak::SoakPlayer::Settings settings;
  settings.seed = kSeed;
  settings.actions = kReplayActions;
  struct Run {
    soak::SoakPlayer::Tally tally;
    Cache::Local::User record;
  };
  auto play = [&] {
    soak::SoakPlayer player(settings, soak::GameScreens());
    player.Run();
    return Run{player.Counts(), player.Record()};
  };
  const Run first = play();
  const Run second = play();
  ASSERT_GT(first.tally.counts.at("games finished"), 0) << "too short a run to show anything";
  EXPECT_EQ(second.tally.screens, first.tally.screens);
  EXPECT_EQ(second.record, first.record);
  EXPECT_EQ(second.tally.counts, first.tally.counts);
  EXPECT_EQ(second.tally.saves, first.tally.saves);
}

}  // namespace
