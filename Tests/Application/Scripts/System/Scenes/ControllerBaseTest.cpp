/*
 * Runs a minimal controller in a booted game and checks the awake sequence, cloning and the ad
 * show it inherits. The subclass steps and the Then wrapper write to one timeline, whose entries
 * begin with the frame number, so both the order and the frame of each step are compared. The
 * timeline pointer must be set before OnAwake is called, because onAwake reads it at once.
 */
#include "Application/Scripts/System/Scenes/ControllerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Tests/Application/Support/BootedGame.h"

namespace {

using Events = std::vector<std::string>;

class TestController : public ControllerBase {
  ENGINE_COMPONENT(TestController)

 public:
  testing_support::Timeline* timeline = nullptr;
  void In(Action) override {}
  void Out(Action) override {}
  void InBack(Action) override {}
  void OutBack(Action) override {}
  void On(Action) override {}
  void Off(Action) override {}

 protected:
  engine::Routine onAwake() override { return Awaken(timeline); }

 private:
  // Being static, the coroutine keeps its own copy of the pointer and does not touch the component
  // when it resumes.
  static engine::Routine Awaken(testing_support::Timeline* t) {
    t->Add("onAwake begins");
    co_await engine::NextFrame{};
    t->Add("onAwake ends");
  }
};

class ControllerBaseTest : public game_test::BootedGame {
 protected:
  ControllerBaseTest() {
    controller = e->CreateObject("Controller")->AddComponent<TestController>();
    controller->timeline = &e.Events();
  }
  // The routine and the text are taken by value so that they live in the coroutine's frame;
  // references to the caller's temporaries would dangle after the first wait.
  static engine::Routine Then(engine::Routine first, testing_support::Timeline* t, std::string what) {
    co_await std::move(first);
    t->Add(what);
  }

  TestController* controller = nullptr;
};

TEST_F(ControllerBaseTest, OnAwakeMarksItselfAndRunsTheSubclassStepsThenWaitsAFrame) {
  const uint64_t start = e->FrameCount();
  controller->StartRoutine(Then(controller->OnAwake(), &e.Events(), "OnAwake ends"));
  EXPECT_TRUE(controller->IsOnAwake());
  controller->StartRoutine(Then(controller->Init({}), &e.Events(), "Init ends"));
  e.Step(3);
  const auto f = [&](int n) { return std::to_string(start + n) + " "; };
  EXPECT_EQ(e.Events().Events(), (Events{f(0) + "onAwake begins", f(1) + "onAwake ends", f(1) + "Init ends", f(2) + "OnAwake ends"}));
}

TEST_F(ControllerBaseTest, CloneCopiesAnObjectBesideItAtItsPlacement) {
  engine::Object* parent = e->CreateObject("Parent");
  engine::Object* go = e->CreateObject("Node", parent);
  go->SetLocalPosition({10, 20, 0});
  go->SetLocalScale({2, 2, 1});
  engine::Object* copy = controller->Clone(go);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->LocalPosition().x, 10);
  EXPECT_EQ(copy->LocalScale().x, 2);
}

TEST_F(ControllerBaseTest, AdsMobShowWaitsBehindTheScreenChangeOverlay) {
  auto ad = std::make_shared<AdsMobInterstitial>();
  ad->IsRequestAds = true;
  // The load stays pending for two frames and then fails, which leaves time to see which overlay
  // is up and still ends in one close.
  e.Ads().ScriptLoad(ads::AdKind::Interstitial, ads::LoadAnswer::Failure().At(ads::Timing::OnMainLoop(2)));
  ad->Init();
  ad->Load();
  int closes = 0;
  controller->StartRoutine(controller->AdsMobShow(ad, [&] { ++closes; }));
  EXPECT_TRUE(common->Loading()->IsShown());
  EXPECT_FALSE(common->LoadingAds()->IsShown());
  e.Step(3);
  EXPECT_FALSE(common->Loading()->IsShown());
  EXPECT_EQ(closes, 1);
}

}  // namespace
