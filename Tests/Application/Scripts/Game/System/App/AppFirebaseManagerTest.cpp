/*
 * Checks which analytics events the game sends and where they end up. Most tests attach the
 * manager to an engine whose analytics service is a recorder, call one logging method and compare
 * the recorded line, written as event, parameter and value. The recorder is shared by the calls in
 * a test, so it is cleared between cases. The last test starts a plain engine without a recorder
 * and reads the events back from the JSON lines file instead.
 */
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Analytics/JsonLinesAnalytics.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using analytics::AnalyticsRecorder;
using analytics::AnalyticsService;
using Lines = std::vector<std::string>;

class AppFirebaseManagerTest : public ::testing::Test {
 protected:
  // The resource manager is there for the test that loads the character list. The manager under
  // test also sends events without it, as the last test shows.
  AppFirebaseManager& Attach() {
    engine::Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
    statics->AddComponent<AppFirebaseManager>();
    return *AppFirebaseManager::Instance();
  }
  // Static, because it is called while the engine member is still being initialised.
  static testing_support::TestEngine::Options English() {
    testing_support::TestEngine::Options o;
    o.language = engine::SystemLanguage::English;
    return o;
  }

  testing_support::TestEngine e{English()};
  // Points into e, so it has to stay declared after it.
  AnalyticsRecorder* recorder = &e.Analytics();
};

TEST_F(AppFirebaseManagerTest, EachOperationSendsItsEventParameterAndValue) {
  AppFirebaseManager& firebase = Attach();
  auto ojisans = AppResourceManager::LoadAsset<Game::System::Data::OjisanDataList>("OjisanDataList");
  ASSERT_NE(ojisans, nullptr);
  // The device speaks English; the labels are the Japanese names all the same.
  const std::string name = ojisans->Get(1)->Name(AppConst::Language::Japanese);
  ASSERT_EQ(name, "ふつうのおじさん");

  // The call is stored rather than made while the table is built, so the loop can clear the
  // recorder right before each one.
  struct Case {
    std::function<void()> send;
    std::string line;
  };
  // The expected text shows the value's type as well: strings are quoted, numbers are bare. A grid
  // size is sent as text, so 4 becomes "4 x 4", while an angry count of 1 stays the number 1. The
  // lambdas capture by reference, which holds because they run inside this test.
  const Case cases[] = {
      {[&] { firebase.LogEventOpenOjisan(name); }, "user_progress open_ojisan=\"ふつうのおじさん\""},
      {[&] { firebase.LogEventStartUseOjisan(name); }, "user_progress start_use_ojisan=\"ふつうのおじさん\""},
      {[&] { firebase.LogEventReplayUseOjisan(name); }, "user_progress replay_use_ojisan=\"ふつうのおじさん\""},
      {[&] { firebase.LogEventStartSelectGrid(4); }, "user_progress start_grid_size=\"4 x 4\""},
      {[&] { firebase.LogEventReplaySelectGrid(6); }, "user_progress replay_grid_size=\"6 x 6\""},
      {[&] { firebase.LogEventGameStartType(AppConst::FireBaseString::Multi); }, "user_progress start_type=\"Multi\""},
      {[&] { firebase.LogEventGameRePlayType(AppConst::FireBaseString::Single); },
       "user_progress replay_type=\"Single\""},
      {[&] { firebase.LogEventEntryObasan(AppConst::FireBaseString::ObasanBig); },
       "user_progress entry_obasan=\"デカおばさん\""},
      {[&] { firebase.LogEventEntryObasan(AppConst::FireBaseString::ObasanGrid); },
       "user_progress entry_obasan=\"グリッドおばさん\""},
      {[&] { firebase.LogEventUserButton(AppConst::UserButton::START); }, "user_button push_count=\"START\""},
      {[&] { firebase.LogEventUserButton(AppConst::UserButton::HOW_TO); }, "user_button push_count=\"HOW_TO\""},
      {[&] { firebase.LogEventUserButton(AppConst::UserButton::SETTING); }, "user_button push_count=\"SETTING\""},
      {[&] { firebase.LogEventUserButton(AppConst::UserButton::REVIEW); }, "user_button push_count=\"REVIEW\""},
      {[&] { firebase.LogEventUserButton(AppConst::UserButton::RETRY); }, "user_button push_count=\"RETRY\""},
      {[&] { firebase.LogEventUserButton(AppConst::UserButton::APP_INFO); }, "user_button push_count=\"APP_INFO\""},
      {[&] { firebase.LogEventUserOjisan(name); }, "ojisan using=\"ふつうのおじさん\""},
      {[&] { firebase.LogEventUserAngryCount(1); }, "game angry_count=1"},
  };
  for (const auto& c : cases) {
    recorder->Clear();
    c.send();
    // Comparing the whole list also catches a call that sends a second event.
    EXPECT_EQ(recorder->Lines(), Lines{c.line});
  }
  recorder->Clear();
  // Zero is a value like the others: the event is still sent, not skipped.
  firebase.LogEventUserAngryCount(0);
  ASSERT_EQ(recorder->Events().size(), 1u);
  EXPECT_TRUE(std::holds_alternative<int32_t>(recorder->Events()[0].value)) << "the count goes as an integer";
}

TEST_F(AppFirebaseManagerTest, TheDependencyCheckAnswersOnTheMainLoopAndHoldsNoEventBack) {
  // Set before attaching, because attaching starts the check: the count is already 1 on the next
  // lines, before a frame has run.
  recorder->SetDependencyStatus(AnalyticsService::DependencyStatus::Unavailable);
  engine::LogCapture log;
  AppFirebaseManager& firebase = Attach();
  EXPECT_EQ(recorder->DependencyChecks(), 1);
  // Sent while the answer is still pending and with a status that will be bad; the event is
  // recorded at once all the same.
  firebase.LogEventUserAngryCount(3);
  EXPECT_EQ(recorder->Lines(), Lines{"game angry_count=3"});
  EXPECT_EQ(log.Count("missing dependencies"), 0);
  // The answer is delivered during this frame, so the message appears only now.
  e.Step();
  EXPECT_EQ(log.Count("missing dependencies"), 1);
}

TEST(AppFirebaseManagerInGameTest, WithoutAGivenServiceEventsGoToJsonLinesInTheDataFolder) {
  // Declared before the engine and so destroyed after it, which keeps the folder in place for as
  // long as the engine may write there.
  testing_support::TempDir data;
  engine::EngineSettings settings;
  settings.device.dataDir = data.Path();
  engine::Engine e(std::move(settings));  // as the game starts: no service given
  e.CreateObject("Statics")->AddComponent<AppFirebaseManager>();
  AppFirebaseManager::Instance()->LogEventStartSelectGrid(5);
  AppFirebaseManager::Instance()->LogEventUserAngryCount(7);
  e.RunFrame(1.0f / 60.0f);

  // Read while the engine is still alive, so the events must have reached the file without waiting
  // for shutdown.
  std::ifstream in(analytics::JsonLinesAnalytics::DefaultFile(data.Path()));
  ASSERT_TRUE(in.good());
  std::vector<nlohmann::json> events;
  // Each line is a JSON document of its own. A broken line makes parse throw, which fails the
  // test.
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "user_progress");
  EXPECT_EQ(events[0]["parameter"], "start_grid_size");
  EXPECT_EQ(events[0]["value"], "5 x 5");
  // Compares with a number, so the text "7" would not match.
  EXPECT_EQ(events[1]["value"], 7);
}

}  // namespace
