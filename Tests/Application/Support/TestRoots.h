/*
 * Provides minimal scene roots that write each lifecycle hook to a timeline, so a test can check
 * the order of a scene change. A test sets the timeline in the HookLog shared through the current
 * engine; until then notes are dropped. TestRoot holds the hooks, and a derived class supplies its
 * type name and tag.
 */
#pragma once

#include <string>

#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Tests/Support/Timeline.h"

// Stand-ins for screens' roots, for tests of the scene flow before (or without) the screens.
namespace game_test {

struct HookLog {
  testing_support::Timeline* timeline = nullptr;
  // Frames that OnUnLoad waits between its two notes; with 0 it ends without waiting.
  int unloadFrames = 1;
};

inline void Note(const std::string& what) {
  auto& log = engine::Engine::Current().Singletons().Shared<HookLog>();
  if (log.timeline) log.timeline->Add(what);
}

// Stands in for a screen's root: logs its hooks.
template <class Self>
class TestRoot : public AppSceneSingleton<Self> {
 public:
  void OnFrom(const OptionalSceneArgs& args_) override {
    // The key is looked up before `at`, so missing arguments or a missing key read as false. A
    // value that is not a bool makes any_cast throw.
    const bool rand = args_ && args_->count("Rand") ? std::any_cast<bool>(args_->at("Rand")) : false;
    Note(std::string(Self::kTypeName) + " OnFrom" + (args_ ? rand ? " Rand=true" : " Rand=false" : " no args"));
  }
  engine::Routine OnLoad() override {
    auto* scaler = this->GetCanvas(AppScene::Layer::Main)->template GetComponent<engine::CanvasScaler>();
    // std::to_string gives six decimals, so the first three characters turn 0.500000 into "0.5".
    Note(std::string(Self::kTypeName) + " OnLoad begins, match " + std::to_string(scaler->MatchWidthOrHeight()).substr(0, 3));
    // Waiting a frame puts the two notes in different frames, so a flow that does not wait for
    // loading shows up in the order.
    co_await engine::NextFrame{};
    Note(std::string(Self::kTypeName) + " OnLoad ends");
  }
  engine::Routine OnUnLoad() override {
    Note(std::string(Self::kTypeName) + " OnUnLoad begins");
    for (int i = 0; i < engine::Engine::Current().Singletons().Shared<HookLog>().unloadFrames; ++i) {
      co_await engine::NextFrame{};
    }
    Note(std::string(Self::kTypeName) + " OnUnLoad ends");
  }
  void OnStart() override { Note(std::string(Self::kTypeName) + " OnStart"); }
  std::string_view TypeName() const override { return Self::kTypeName; }
};

class TitleRoot : public TestRoot<TitleRoot> {
 public:
  static constexpr std::string_view kTypeName = "AppSceneTitle";
  std::string_view Tag() const override { return "AppSceneTitleLogo"; }
};

class HowToRoot : public TestRoot<HowToRoot> {
 public:
  static constexpr std::string_view kTypeName = "AppSceneHowToPlay";
  std::string_view Tag() const override { return "AppSceneHowToPlay"; }
};

}  // namespace game_test
