/*
 * Checks an in-memory recorder that keeps logged events in order, with a text or integer value and
 * the time of logging. The dependency check is answered through the main thread queue, so a test
 * has to drain that queue before its callback runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Engine/MainThreadQueue.h"

namespace {

using analytics::AnalyticsRecorder;
using analytics::AnalyticsService;
using Lines = std::vector<std::string>;

TEST(AnalyticsServiceTest, EventsAreRecordedInOrderWithTheirTextOrIntegerValue) {
  engine::MainThreadQueue loop;
  AnalyticsRecorder recorder(loop);
  recorder.LogEvent("user_button", "push_count", "START");
  recorder.LogEvent("game", "angry_count", 1);
  recorder.LogEvent("user_progress", "open_ojisan", "ふつうのおじさん");
  recorder.LogEvent("game", "angry_count", 0);
  // Texts are printed in quotes and integers bare, which keeps the text "1" and the number 1
  // apart.
  EXPECT_EQ(recorder.Lines(), (Lines{"user_button push_count=\"START\"", "game angry_count=1",
                                     "user_progress open_ojisan=\"ふつうのおじさん\"", "game angry_count=0"}));
  EXPECT_TRUE(std::holds_alternative<int32_t>(recorder.Events()[3].value)) << "0 is an integer, not a text";
}

TEST(AnalyticsServiceTest, TheDependencyCheckAnswersOnTheMainLoopAndHoldsNothingBack) {
  engine::MainThreadQueue loop;
  AnalyticsRecorder recorder(loop);
  Lines seen;
  recorder.SetDependencyStatus(AnalyticsService::DependencyStatus::Unavailable);
  recorder.CheckAndFixDependencies([&](AnalyticsService::DependencyStatus s) {
    seen.push_back(s == AnalyticsService::DependencyStatus::Available ? "available" : "unavailable");
  });
  // Logged while the check is unanswered and its scripted status is Unavailable; the event is
  // recorded all the same.
  recorder.LogEvent("game", "angry_count", 2);
  EXPECT_TRUE(seen.empty()) << "not on the caller's stack";
  EXPECT_EQ(recorder.Events().size(), 1u);
  loop.Drain();
  EXPECT_EQ(seen, Lines{"unavailable"});
  EXPECT_EQ(recorder.DependencyChecks(), 1);
}

TEST(AnalyticsServiceTest, EachEventCarriesTheTimeItWasLogged) {
  engine::MainThreadQueue loop;
  auto now = std::chrono::system_clock::time_point(std::chrono::seconds(100));
  // The clock reads now by reference, so moving now forward between two events shows up as exactly
  // 5 s between their times.
  AnalyticsRecorder recorder(loop, [&] { return now; });
  recorder.LogEvent("a", "p", 1);
  now += std::chrono::seconds(5);
  recorder.LogEvent("b", "p", 2);
  EXPECT_EQ(recorder.Events()[1].time - recorder.Events()[0].time, std::chrono::seconds(5));
}

}  // namespace
