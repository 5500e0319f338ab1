/*
 * Checks loading and unloading of scenes from the tests' own content folder: the frame in which a
 * load completes, the order of hooks against waiting routines, what survives an unload, and how
 * failures are reported. The Loader runs the asynchronous calls in a routine and writes their
 * outcome to the same timeline as the probes' hooks, so one list shows both orders.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Tests/Platform/Engine/Probe.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::AsyncOperation;
using engine::Object;
using engine_test::Probe;
using engine_test::ProbeLog;
using testing_support::RepoPath;
using testing_support::TestEngine;
using Events = std::vector<std::string>;

TestEngine::Options TestContent() {
  TestEngine::Options o;
  o.content = RepoPath("Tests/Platform/Engine/Content");
  return o;
}

class Loader : public engine::Component {
 public:
  testing_support::Timeline* t = nullptr;
  // An empty unload name means load only. The outcome of the load is logged but does not stop the
  // routine: with a name given, the unload follows a failed load too.
  engine::Routine LoadThenUnload(std::string load, std::string unload) {
    t->Add("load " + load + " begun");
    AsyncOperation op = GetEngine().LoadSceneAsync(load);
    co_await op;
    t->Add("load " + load + (op.Succeeded() ? " done" : " failed"));
    if (unload.empty()) co_return;
    AsyncOperation out = GetEngine().UnloadSceneAsync(unload);
    co_await out;
    t->Add("unload " + unload + " done");
  }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : e(TestContent()) {
    engine_test::RegisterProbes(*e);
    ProbeLog::Install(*e, e.Events());
    loader = e->CreateObject("Loader")->AddComponent<Loader>();
    loader->t = &e.Events();
    // The routine must outlive the scenes it unloads; were its object to go with one of them, the
    // routine would end before its last line.
    e->MarkPersistent(&loader->Owner());
  }
  const Events& Log() { return e.Events().Events(); }

  TestEngine e;
  Loader* loader;
};

TEST_F(SceneTest, ALoadCompletesOnALaterFrameWithItsAwakeHooksRunBeforeTheWaiterResumes) {
  loader->StartRoutine(loader->LoadThenUnload("Alpha", ""));
  EXPECT_EQ(e->GetScene("Alpha"), nullptr);
  e.Step(2);
  // All Awake and OnEnable pairs come first, parent before child and root after root, then all
  // Start hooks, and only then the waiter, everything in frame 1.
  EXPECT_EQ(Log(), (Events{"0 load Alpha begun", "1 stage Awake", "1 stage OnEnable", "1 left Awake", "1 left OnEnable",
                           "1 second Awake", "1 second OnEnable", "1 stage Start", "1 left Start", "1 second Start",
                           "1 load Alpha done"}))
      << "the hidden Right object's probe neither wakes nor starts";
  engine::Scene* alpha = e->GetScene("Alpha");
  ASSERT_NE(alpha, nullptr);
  ASSERT_EQ(alpha->RootCount(), 2u);
  EXPECT_EQ(alpha->RootObjects()[0]->Name(), "Stage");
  auto* stage = alpha->RootObjects()[0]->GetComponent<Probe>();
  auto* second = alpha->RootObjects()[1]->GetComponent<Probe>();
  // References are checked after the load: to a child, to a component on a hidden object and to
  // another root.
  EXPECT_EQ(stage->target.Get(), &e.Find("Stage/Left"));
  EXPECT_EQ(stage->peer.Get(), e.Find("Stage/Right").GetComponent<Probe>());
  EXPECT_EQ(second->target.Get(), alpha->RootObjects()[0]) << "a scene reference may cross roots";
}

TEST_F(SceneTest, UnloadDestroysTheScenesRootsAndPersistentObjectsSurvive) {
  ASSERT_TRUE(e->LoadScene("Beta"));
  // New objects without a parent go into the active scene, so Kept and Stray both begin in Beta;
  // only marking Kept persistent saves it.
  e->SetActiveScene(e->GetScene("Beta"));
  Object* kept = e->CreateObject("Kept");
  e->MarkPersistent(kept);
  engine::Ref<Object> stray = e->CreateObject("Stray");
  EXPECT_EQ(stray->GetScene(), e->GetScene("Beta"));
  loader->StartRoutine(loader->LoadThenUnload("Alpha", "Beta"));
  e.Step(4);
  EXPECT_EQ(e->GetScene("Beta"), nullptr);
  EXPECT_FALSE(stray);
  EXPECT_NE(e->FindByPath("Kept"), nullptr);
  EXPECT_NE(e->FindByPath("Loader"), nullptr);
  EXPECT_EQ(Log().back(), "2 unload Beta done");
  EXPECT_EQ(e->ActiveScene(), e->GetScene("Untitled")) << "the first loaded scene left becomes active";
  auto names = std::vector<std::string>{};
  for (auto* s : e->Scenes()) names.push_back(s->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Untitled", "Alpha"}));
}

TEST_F(SceneTest, AMissingOrTruncatedSceneFailsCleanlyAndNamesTheFile) {
  engine::LogCapture log;
  loader->StartRoutine(loader->LoadThenUnload("Nowhere", ""));
  loader->StartRoutine(loader->LoadThenUnload("Truncated", ""));
  e.Step(3);
  // An unknown name fails within the starting call, so that wait does not suspend. The broken file
  // is reported one frame later, in frame 1.
  EXPECT_EQ(Log(), (Events{"0 load Nowhere begun", "0 load Nowhere failed", "0 load Truncated begun",
                           "1 load Truncated failed"}));
  EXPECT_EQ(log.Count("no scene named \"Nowhere\""), 1);
  EXPECT_EQ(log.Count("Scene/Truncated.json: not valid JSON"), 1);
  EXPECT_EQ(e->GetScene("Truncated"), nullptr);
}

TEST_F(SceneTest, FindActiveObjectSkipsHiddenObjects) {
  // The direct load needs no Step: its objects can be found as soon as it returns.
  ASSERT_TRUE(e->LoadScene("Alpha"));
  EXPECT_EQ(e->FindActiveObject("Left"), &e.Find("Stage/Left"));
  EXPECT_EQ(e->FindActiveObject("Right"), nullptr);
  EXPECT_NE(e->FindByPath("Stage/Right"), nullptr) << "paths reach hidden objects";
}

}  // namespace
