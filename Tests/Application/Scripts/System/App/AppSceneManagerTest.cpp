/*
 * Records scene changes as a timeline of frame-stamped events and compares it line by line. Watch
 * samples input, overlay, visible roots, active scene, loaded scenes and collections after a
 * frame, while the test roots write their hooks into the same list, so the order between hooks and
 * visible effects can be checked. The tests cover the boot, a change between screens, a change to
 * the screen already shown, and changes that are refused or abandoned. A start without the Common
 * scene and a second root of the same class are tested apart from the timeline.
 */
#include "Application/Scripts/System/App/AppSceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Tests/Application/Support/TestRoots.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using SceneType = AppSceneType::SceneType;
using game_test::HookLog;
using game_test::HowToRoot;
using game_test::TitleRoot;
using testing_support::TestEngine;
using Events = std::vector<std::string>;

// Samples what the player would see after each frame and notes every change.
class Watch {
 public:
  explicit Watch(TestEngine& e) : e_(e) {}
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      e_.Step();
      Sample();
    }
  }
  // The order of the checks here is the order in which changes of the same frame appear in the
  // log, so the expected lists depend on it.
  void Sample() {
    auto* common = AppSceneCommon::Instance();
    engine::Object* events = e_->FindByPath("EventSystem");
    Flag("input", events && events->ActiveSelf(), input_);
    Flag("overlay", common && common->Loading() && common->Loading()->IsShown(), overlay_);
    Flag("Title shown", Shown("Title"), title_);
    Flag("HowToPlay shown", Shown("HowToPlay"), howto_);
    const std::string active = e_->ActiveScene() ? e_->ActiveScene()->Name() : "";
    // The assignment inside the call stores the new name and logs it in one step, so the same name
    // is not logged again in the next frame.
    if (active != active_) e_.Events().Add("active " + (active_ = active));
    std::string loaded;
    for (auto* s : e_->Scenes()) loaded += s->Name() + " ";
    if (loaded != loaded_) e_.Events().Add("scenes " + (loaded_ = loaded));
    if (e_->GetDevice().CollectCount() != collects_) e_.Events().Add("collect " + std::to_string(collects_ = e_->GetDevice().CollectCount()));
  }

 private:
  bool Shown(const char* scene) {
    engine::Scene* s = e_->GetScene(scene);
    engine::Object* root = s ? s->FindRoot(scene) : nullptr;
    // A root is hidden by its scale, so a scene that is loaded but still scaled to zero counts as
    // not shown.
    return root && root->LocalScale().x > 0;
  }
  void Flag(const char* name, bool now, int& last) {
    // A starting value of -1 counts as off: a flag that is off in the first sample logs nothing,
    // and one that is on logs " on" and becomes 1.
    if (now == (last == 1)) return;
    last = now ? 1 : 0;
    e_.Events().Add(std::string(name) + (now ? " on" : " off"));
  }

  TestEngine& e_;
  int input_ = -1, overlay_ = -1, title_ = 0, howto_ = 0;
  int collects_ = 0;
  std::string active_, loaded_;
};

// Takes the Setting root's class name without being a scene root, so a change to Setting
// cannot attach its root.
class NotARoot : public engine::Component {
 public:
  // The same type name as the real Setting root, so registering this class makes a lookup by that
  // name find it.
  static constexpr std::string_view kTypeName = "AppSceneSetting";
  std::string_view TypeName() const override { return kTypeName; }
};

class AppSceneManagerTest : public ::testing::Test {
 protected:
  // The members are built in the order they are declared: the log first, then the engine, then the
  // watch that keeps a reference to it.
  AppSceneManagerTest() : e(Options()), watch(e) {
    RegisterGameComponents(e->Components());
    e->Components().Register<TitleRoot>();
    e->Components().Register<HowToRoot>();
    // Points the hooks of the test roots at the list the watch writes to, which gives both one
    // timeline.
    e->Singletons().Shared<HookLog>().timeline = &e.Events();
  }
  static TestEngine::Options Options() {
    TestEngine::Options o;
    o.screenWidth = 1080;  // longer than the reference: the canvases switch to the width
    o.screenHeight = 2340;
    return o;
  }
  // Boot, Common added, then the change to Title and its start.
  void BootToTitle() {
    ASSERT_TRUE(e->LoadScene("Boot"));
    watch.Sample();
    ASSERT_TRUE(e.StepUntil([] { return TitleRoot::Instance() && !AppSceneManager::Instance()->IsChanging(); }, 60));
    // StepUntil runs frames without the watch, so this step also brings its remembered state up to
    // date. After a Clear, a test then sees only the changes it caused itself.
    watch.Step();
  }
  const Events& Log() { return e.Events().Events(); }

  engine::LogCapture log;
  TestEngine e;
  Watch watch;
};

TEST_F(AppSceneManagerTest, BootToTitleFrameByFrame) {
  ASSERT_TRUE(e->LoadScene("Boot"));
  watch.Sample();
  // The last expected event falls in frame 10; the frames up to 14 must add nothing.
  watch.Step(14);
  // Events of one frame are listed in the order the watch samples them.
  EXPECT_EQ(Log(), (Events{
                       "0 active Boot", "0 scenes Boot ",
                       "2 input on", "2 scenes Boot Common ",  // Add asked in frame 1, AppBoot's first
                       "4 input off", "4 overlay on", "4 active Common",  // Common started: Next(Title)
                       "5 AppSceneTitle OnFrom no args", "5 scenes Boot Common Title ",
                       "6 AppSceneTitle OnLoad begins, match 0.0",  // fitted to the long screen first
                       "7 AppSceneTitle OnLoad ends", "7 overlay off", "7 Title shown on", "7 active Title",
                       "8 scenes Common Title ",  // Boot had no root: its scene went at once
                       "9 collect 1",
                       "10 AppSceneTitle OnStart", "10 input on",
                   }));
  EXPECT_EQ(AppSceneManager::Instance()->NextScene()->sceneType, SceneType::Title);
  EXPECT_EQ(AppSceneManager::Instance()->PrevScene()->sceneType, SceneType::Boot);
  EXPECT_NE(e->FindByPath("Statics/Title"), nullptr) << "the root lives under Statics";
  EXPECT_NE(e->FindByPath("Statics/Sound"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AppSceneManagerTest, AChangeBetweenScreensHidesTheOldOneTheFrameTheNewOneShows) {
  BootToTitle();
  e.Events().Clear();
  AppSceneManager::Instance()->Next(SceneType::HowToPlay, SceneArgs{{"Rand", true}});
  // Sampled before any frame runs, to catch what Next changes at once: input off and overlay on.
  watch.Sample();
  watch.Step(9);
  // Turns an offset from the call of Next into the logged frame number. Nine frames have run
  // since, so at a frame count of 20 the call was in frame 11 and f(3) gives "14 ".
  const auto f = [this](int d) { return std::to_string(e->FrameCount() - 9 + d) + " "; };
  // In offset 3 the old title is hidden and the new screen shown together, so no frame is left
  // without a screen. The old scene is removed only after its OnUnLoad has ended.
  EXPECT_EQ(Log(), (Events{
                       f(0) + "input off", f(0) + "overlay on",
                       f(1) + "AppSceneHowToPlay OnFrom Rand=true", f(1) + "scenes Common Title HowToPlay ",
                       f(2) + "AppSceneHowToPlay OnLoad begins, match 0.0",
                       f(3) + "AppSceneHowToPlay OnLoad ends", f(3) + "AppSceneTitle OnUnLoad begins",
                       f(3) + "overlay off", f(3) + "Title shown off", f(3) + "HowToPlay shown on", f(3) + "active HowToPlay",
                       f(4) + "AppSceneTitle OnUnLoad ends",
                       f(5) + "scenes Common HowToPlay ",
                       f(6) + "collect 2",
                       f(7) + "AppSceneHowToPlay OnStart", f(7) + "input on",
                   }));
  EXPECT_EQ(TitleRoot::Instance(), nullptr);
  // The scene table must drop its pointer as well, or it would still refer to the destroyed root.
  EXPECT_EQ(AppSceneType::SceneDic().at(SceneType::Title)->appScene, nullptr);
}

TEST_F(AppSceneManagerTest, AChangeToTheShownScreenUnloadsItFirstAndHandsTheNewRootTheNewArguments) {
  BootToTitle();
  e.Events().Clear();
  // Stretches OnUnLoad over three frames, to show that the change waits for it: the scene is
  // removed in offset 4, after the hook ended in offset 3.
  e->Singletons().Shared<HookLog>().unloadFrames = 3;
  AppSceneManager::Instance()->Next(SceneType::Title, SceneArgs{{"Rand", false}});
  watch.Sample();
  watch.Step(12);
  const auto f = [this](int d) { return std::to_string(e->FrameCount() - 12 + d) + " "; };
  // The order is the reverse of a change between two screens: the old Title goes completely, with
  // Common active in between, before the new one is loaded. Old and new root therefore never stand
  // side by side.
  EXPECT_EQ(Log(), (Events{
                       f(0) + "AppSceneTitle OnUnLoad begins", f(0) + "input off", f(0) + "Title shown off",
                       f(3) + "AppSceneTitle OnUnLoad ends", f(3) + "overlay on",  // a long OnUnLoad delays it all
                       f(4) + "active Common", f(4) + "scenes Common ",
                       f(5) + "collect 2",
                       f(6) + "AppSceneTitle OnFrom Rand=false", f(6) + "scenes Common Title ",
                       f(7) + "AppSceneTitle OnLoad begins, match 0.0",
                       f(8) + "AppSceneTitle OnLoad ends", f(8) + "overlay off", f(8) + "Title shown on",
                       f(8) + "active Title",
                       f(9) + "AppSceneTitle OnStart", f(9) + "input on",
                   }));
}

TEST_F(AppSceneManagerTest, ChangesThatCannotHappenLeaveTheShownScreenAndInputOn) {
  BootToTitle();
  auto* manager = AppSceneManager::Instance();
  manager->Next(SceneType::None);
  EXPECT_FALSE(manager->IsChanging());
  EXPECT_TRUE(e.Find("EventSystem").ActiveSelf()) << "a type without a row does nothing";

  // From here on the Setting scene can load, but the component made for its root is no scene root,
  // so the change fails halfway.
  e->Components().Register<NotARoot>();
  manager->Next(SceneType::Setting);
  // Asked while the change to Setting is still running. It is dropped with a log line and not
  // queued.
  manager->Next(SceneType::HowToPlay);
  EXPECT_EQ(log.Count("screen change to HowToPlay ignored"), 1);
  EXPECT_TRUE(e.StepUntil([&] { return !manager->IsChanging(); }, 30));
  e.Step(2);
  EXPECT_EQ(log.Count("screen change to Setting abandoned: AppSceneSetting is not a scene root"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "one short line says it all";
  EXPECT_TRUE(e.Find("EventSystem").ActiveSelf());
  EXPECT_FALSE(AppSceneCommon::Instance()->Loading()->IsShown());
  // The abandoned change must not stay recorded as the next scene; the title is current again.
  EXPECT_EQ(manager->NextScene()->sceneType, SceneType::Title);
  EXPECT_NE(TitleRoot::Instance(), nullptr);
  EXPECT_EQ(e->GetScene("Setting"), nullptr) << "the scene loaded for nothing is unloaded";

  bool added = false;
  manager->Add(SceneType::None, [&] { added = true; });
  // Checked without stepping a frame, so the action must have run before Add returned.
  EXPECT_TRUE(added) << "an add without a row runs its action at once";
}

TEST(AppSceneManagerStartTest, WithoutTheCommonSceneTheRunStopsWithOneLineNamingItsFile) {
  struct Case {
    const char* name;
    const char* common;  // the scene file's text; none: no file
    int errors;          // a damaged file also reports what is wrong with it
  };
  // The damaged file is JSON cut off in the middle. Its three errors are the one line about the
  // failed start plus two about the file itself.
  const Case cases[] = {{"missing", nullptr, 1}, {"damaged", R"({"kind": "scene", "roots": [)", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir content;
    std::filesystem::create_directories(content.Path() / "Scene");
    // Title is copied as well, so its absence later shows that the start was stopped and not that
    // its file was missing.
    for (const char* scene : {"Boot", "Title"}) {
      const std::string file = std::string("Scene/") + scene + ".json";
      std::filesystem::copy_file(testing_support::RepoPath("Content/" + file), content.Path() / file);
    }
    if (c.common) std::ofstream(content.Path() / "Scene/Common.json") << c.common;
    TestEngine::Options options;
    options.content = content.Path();
    TestEngine e(options);
    RegisterGameComponents(e->Components());
    // Capturing begins once the engine is up, so the error count covers just the scene load and
    // the frames after it.
    engine::LogCapture log;
    ASSERT_TRUE(e->LoadScene("Boot"));
    // Longer than a normal boot, which has the title started by frame 10, so a late start would be
    // noticed.
    e.Step(30);
    EXPECT_EQ(AppSceneCommon::Instance(), nullptr);
    EXPECT_EQ(e->GetScene("Title"), nullptr) << "the title is not started without the Common scene";
    EXPECT_EQ(log.Count("screen change to Title"), 0);
    const auto file = content.Path() / "Scene" / "Common.json";
    EXPECT_EQ(log.Count("cannot start: the Common scene did not load from " + file.string()), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
  }
}

TEST_F(AppSceneManagerTest, ASecondRootOfAClassReplacesTheFirstAtTheEndOfTheFrame) {
  engine::Object* a = e->CreateObject("A");
  auto* first = a->AddComponent<TitleRoot>();
  auto* second = e->CreateObject("B")->AddComponent<TitleRoot>();
  // A Ref turns false when its component is destroyed, which the raw pointer could not tell.
  engine::Ref<TitleRoot> firstRef = first;
  EXPECT_EQ(TitleRoot::Instance(), second);
  // The first root has lost the slot but still exists; it is removed when the frame is stepped
  // below.
  EXPECT_TRUE(firstRef);
  e.Step();
  EXPECT_FALSE(firstRef);
  EXPECT_NE(e->FindByPath("A"), nullptr) << "only the component goes";
  EXPECT_EQ(TitleRoot::Instance(), second) << "the first one's end leaves the slot to the second";
}

}  // namespace
