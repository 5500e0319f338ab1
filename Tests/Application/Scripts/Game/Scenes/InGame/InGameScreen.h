/*
 * Boots the whole game and drives its game screen through the taps a player would make, so a test
 * works on live objects instead of parts built by hand. The constructor makes the whole journey
 * from boot to the loaded screen. A test then usually calls OpenCover, PlayToHit and TapButton in
 * that order, reading state in between. Objects are looked up by path on every call and nothing is
 * cached, so the helpers keep working when the objects behind a path change. Manager, Game and G
 * go through the scene's Instance and need the game scene to be loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Application/Support/WatchingRecorder.h"
#include "Tests/Support/TestEngine.h"

namespace ingame_test {

// Each prefix ends with a slash, so a child's path is made by appending its name.
constexpr const char* kTitleUi = "Title/UICanvas/TitleUi/";
constexpr const char* kMain = "InGame/MainCanvas/InGameMain/";
constexpr const char* kButtons = "InGame/UICanvas/InGameUi/Buttons/";

// The whole game booted to the title and taken to the game screen by the title's start
// button, with the grid size and cast chosen there. The analytics recorder notes the header's
// text as each event arrives.
class InGameScreen {
 public:
  struct Setup {
    int32_t row = 0;   // 3 x 3
    int32_t type = 0;  // fixed cast
    // When empty, the record stays as the boot leaves it.
    std::optional<Cache::Local::User> stored;
    testing_support::TestEngine::Options options;
    // Runs before the game boots: ad and consent scripts, draws.
    std::function<void(testing_support::TestEngine&)> prepare;
  };

  // The grid-size row and the cast type the title is given.
  static Setup Choose(int32_t row, int32_t type = 0) {
    Setup setup;
    setup.row = row;
    setup.type = type;
    return setup;
  }

  InGameScreen() : InGameScreen(Setup()) {}
  // The order matters: components are registered before a scene that uses them loads, and the
  // recorder and the prepare scripts are in place before the boot can send an event or ask for an
  // ad.
  explicit InGameScreen(Setup setup) : e(setup.options) {
    RegisterGameComponents(e->Components());
    // The callback captures this, so the screen must stay at the address where it was built.
    recorder = &game_test::WatchingRecorder::Install(*e, [this] { return Header(); });
    if (setup.prepare) setup.prepare(e);
    EXPECT_TRUE(e->LoadScene("Boot"));
    // Saved only after Boot is loaded, because the cache manager is reached through its Instance,
    // and before the start button is tapped, so the game screen opens on this record.
    if (setup.stored) AppCacheManager::Instance()->Local().User().Save(*setup.stored);
    EXPECT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    e.Tap(std::string(kTitleUi) + "Choice/GridSize/Grid" + std::to_string(setup.row));
    e.Tap(std::string(kTitleUi) + "Choice/Type/Type" + std::to_string(setup.type));
    e.Step(30);
    e.Tap(std::string(kTitleUi) + "Buttons/Start");
    EXPECT_TRUE(e.StepUntil([] { return AppSceneInGame::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    // Drops the events of the boot and the title, so a test sees only what the game screen sends
    // from here on.
    recorder->Clear();
  }

  Scripts::Game::Scenes::InGame::InGameManager& Manager() { return *AppSceneInGame::Instance()->Manager(); }
  Scripts::Game::Scenes::InGame::GameInfo& Game() { return *Manager().GameInfo(); }
  int32_t G() { return Game().GridSize(); }
  // Gives an empty string while the common scene or its main part is missing. The recorder calls
  // this for events that can arrive during the boot, before the header exists.
  std::string Header() {
    auto* common = AppSceneCommon::Instance();
    engine::Text* label = common && common->Main() ? common->Main()->CtrlHeader()->HeaderLabel() : nullptr;
    return label ? label->GetText() : "";
  }
  engine::Object& Cell(int32_t i) { return e.Find(std::string(kMain) + "Box/Nodes/Node" + std::to_string(i) + "/Body"); }
  engine::Object& Cover() { return e.Find(std::string(kMain) + "Box/Cover"); }
  engine::Object& Button(const std::string& name) { return e.Find(std::string(kButtons) + name); }
  engine::Object& BigFace() { return e.Find(std::string(kMain) + "BigOjisan/Face"); }
  void TapCell(int32_t i) { e.Tap(std::string(kMain) + "Box/Nodes/Node" + std::to_string(i) + "/Body"); }
  void TapButton(const std::string& name) { e.Tap(std::string(kButtons) + name); }

  bool Drawn(const engine::Object& o) {
    for (const auto& item : e->UI().LayOut().items) {
      if (&item.graphic->Owner() == &o) return true;
    }
    return false;
  }
  // What a tap at the centre of o, as laid out now, would reach.
  engine::Object* HitAtCentreOf(engine::Object& o) {
    engine::Vec2 p;
    // A null result means either that o has no point on the screen or that the tap would reach
    // nothing.
    if (!e->UI().ScreenPointOf(o, p)) return nullptr;
    return e->UI().HitTest(p);
  }
  bool CellEnabled(int32_t i) { return Cell(i).GetComponent<engine::Button>()->Enabled(); }
  // True only when all three are enabled. A mixed state such as on, off, on gives all = false and
  // any = true, which fails the test and returns false. As PlayToHit polls this, a single frame
  // with a mixed state is caught.
  bool ResultButtonsEnabled() {
    bool all = true, any = false;
    for (const char* name : {"Top", "Review", "Replay"}) {
      const bool on = Button(name).GetComponent<engine::Button>()->Enabled();
      all = all && on;
      any = any || on;
    }
    EXPECT_EQ(all, any) << "the three result buttons go together";
    return all;
  }
  bool BannerVisible() {
    auto banner = e.Ads().Banner();
    return banner && banner->visible;
  }
  bool OverlayUp() { return AppSceneCommon::Instance()->LoadingAds()->IsShown(); }
  bool VoicePlaying() {
    engine::Object* voice = e->FindByPath("Statics/Sound/Voice");
    auto* source = voice ? voice->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->IsPlaying();
  }

  // Taps the cover and lets its "Out" end.
  void OpenCover() {
    e.Tap(std::string(kMain) + "Box/Cover");
    EXPECT_TRUE(e.StepUntil([&] { return !Cover().ActiveSelf(); }));
  }
  // Taps every other enabled cell first when allTaps, then the hit, and waits for the buttons.
  void PlayToHit(bool allTaps) {
    // The cells must already take taps: after a replay, wait for CellEnabled first. The hit goes
    // last because it ends the game. With 3 x 3 cells and the hit at 4, allTaps gives 0 to 3, 5 to
    // 8, then 4.
    const int32_t hit = Game().HitIndex();
    if (allTaps) {
      for (int32_t i = 0; i < G() * G(); ++i) {
        if (i != hit) TapCell(i);
      }
    }
    TapCell(hit);
    EXPECT_TRUE(e.StepUntil([&] { return ResultButtonsEnabled(); }));
  }
  Cache::Local::User Saved() {
    // A second cache over the same directory, with the live one's options, shows what was written
    // to disk. A change made only in memory does not appear here.
    LocalCache fresh(std::string(AppCacheManager::Dir), AppCacheManager::Instance()->Local().User().Options());
    return fresh.User().Data();
  }

  testing_support::TestEngine e;
  game_test::WatchingRecorder* recorder = nullptr;
};

}  // namespace ingame_test
