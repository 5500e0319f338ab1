/*
 * Runs an engine frame by frame and checks how objects and components live and die: hook order,
 * the two ways to destroy, handles, parenting, exceptions, lookup and singleton slots. The fixture
 * registers the probe types and installs a ProbeLog, so a Probe's hooks land in the engine's
 * timeline as "<frame> <label> <hook>". The number is 0 before the first Step, so it tells whether
 * a hook ran inside a call or waited for a later frame.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Tests/Platform/Engine/Probe.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::Ref;
using engine_test::Probe;
using engine_test::ProbeLog;
using testing_support::TestEngine;
using Events = std::vector<std::string>;

class ObjectTest : public ::testing::Test {
 protected:
  ObjectTest() {
    engine_test::RegisterProbes(*e);
    ProbeLog::Install(*e, e.Events());
  }
  // On a visible object Awake and OnEnable have already run when AddComponent returns, so they log
  // as "probe"; only later hooks carry the given label.
  Probe* AddProbe(Object* o, const std::string& label) {
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
  }
  const Events& Log() { return e.Events().Events(); }

  TestEngine e;
};

TEST_F(ObjectTest, HooksRunInTheirOrderAcrossAddShowHideAndDestroy) {
  Object* o = e->CreateObject("O");
  o->AddComponent<Probe>();  // label set after Awake: the first two lines say "probe"
  Object* hidden = e->CreateObject("Hidden");
  hidden->SetActive(false);
  Probe* late = hidden->AddComponent<Probe>();
  late->label = "late";
  EXPECT_EQ(Log(), (Events{"0 probe Awake", "0 probe OnEnable"})) << "a hidden object's component wakes when shown";
  e.Step();
  // Awake and OnEnable run inside this call and are stamped 1, the last frame stepped; Start waits
  // for the next Step and is stamped 2.
  hidden->SetActive(true);
  e.Step();
  o->SetActive(false);
  e->DestroyImmediate(hidden);
  EXPECT_EQ(Log(), (Events{"0 probe Awake", "0 probe OnEnable", "1 probe Start", "1 late Awake", "1 late OnEnable",
                           "2 late Start", "2 probe OnDisable", "2 late OnDisable", "2 late OnDestroy"}));
}

TEST_F(ObjectTest, EndOfFrameDestroyKeepsTheObjectUntilTheFrameEnds) {
  Object* o = e->CreateObject("Doomed");
  Probe* p = AddProbe(o, "doomed");
  Ref<Object> object = o;
  Ref<Probe> component = p;
  Object* watcher = e->CreateObject("Watcher");
  Probe* w = AddProbe(watcher, "watcher");
  bool aliveAfterDestroyCall = false;
  w->onUpdate = [&] {
    // The count already reads 2 inside the second frame's updates, so Destroy is called in the
    // middle of that frame and OnDestroy must still be stamped 2.
    if (e->FrameCount() != 2) return;
    e->Destroy(object.Get());
    aliveAfterDestroyCall = static_cast<bool>(object) && static_cast<bool>(component);
  };
  e.Step(2);
  EXPECT_TRUE(aliveAfterDestroyCall);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(Log().back(), "2 doomed OnDestroy");
}

TEST_F(ObjectTest, ADestroyedObjectOrComponentReadsAsNoneThroughEveryHandle) {
  Object* parent = e->CreateObject("Parent");
  Object* child = e->CreateObject("Child", parent);
  Probe* p = AddProbe(child, "p");
  Probe* q = AddProbe(parent, "q");
  Ref<Object> parentRef = parent, childRef = child;
  Ref<Probe> probeRef = p;
  // Made from the Probe handle, yet it must turn to none together with it.
  Ref<engine::Component> asComponent = probeRef;
  Ref<Probe> other = q;

  e->DestroyImmediate(q);
  EXPECT_FALSE(other);
  EXPECT_TRUE(parentRef) << "destroying a component leaves its object";

  // Only the parent is named, but its child and the child's probe go with it, so all handles into
  // that tree turn to none.
  e->DestroyImmediate(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(asComponent);
  EXPECT_TRUE(probeRef == nullptr);
  EXPECT_THROW((void)probeRef->label, engine::NullReference);
  EXPECT_FALSE(probeRef.As<engine::Component>());
  e.Step();  // the memory goes at the safe point; the handles stay none
  EXPECT_FALSE(childRef);
}

TEST_F(ObjectTest, NewParentlessObjectsGoIntoTheActiveScene) {
  ASSERT_TRUE(e->LoadScene("Dummy") == false);  // no such scene: logged, nothing changes
  Object* a = e->CreateObject("A");
  ASSERT_NE(e->ActiveScene(), nullptr);
  EXPECT_EQ(a->GetScene(), e->ActiveScene());
  Object* child = e->CreateObject("Child", a);
  // Clearing the parent makes the child a root of the active scene, added behind the roots already
  // there.
  child->SetParent(nullptr);
  EXPECT_EQ(child->GetScene(), e->ActiveScene());
  EXPECT_EQ(e->ActiveScene()->RootObjects().back(), child);
}

TEST_F(ObjectTest, ReparentingRefusesCyclesAndKeepsLocalValues) {
  engine::LogCapture log;
  Object* a = e->CreateObject("A");
  Object* b = e->CreateObject("B", a);
  Object* c = e->CreateObject("C", b);
  // C sits below A as A/B/C, so this would close a loop: the call is refused with one logged line
  // and A stays a root.
  a->SetParent(c);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(log.Count("inside it"), 1);
  c->SetLocalPosition({1, 2, 3});
  // C goes behind B, at index 1, and keeps its local position of (1, 2, 3).
  c->SetParent(a);
  EXPECT_EQ(c->LocalPosition(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(c->Path(), "A/C");
  EXPECT_EQ(a->Find("B"), b);
  EXPECT_EQ(a->Find("C"), c);
  EXPECT_EQ(c->SiblingIndex(), 1);
  c->SetAsFirstSibling();
  EXPECT_EQ(a->Child(0), c);
}

TEST_F(ObjectTest, AnExceptionInAnUpdateIsLoggedWithTheObjectPathAndTheLoopGoesOn) {
  engine::LogCapture log;
  Object* parent = e->CreateObject("Screen");
  Probe* bad = AddProbe(e->CreateObject("Button", parent), "bad");
  Probe* good = AddProbe(e->CreateObject("Other"), "good");
  good->logUpdates = true;
  bad->onUpdate = [] { throw std::runtime_error("tap handler failed"); };
  e.Step(2);
  // One line for each of the two frames: a component that threw is still updated in the next
  // frame.
  EXPECT_EQ(log.Count("Screen/Button (Probe): tap handler failed"), 2);
  EXPECT_EQ(Log().back(), "2 good Update");
  EXPECT_FALSE(e->Guard(bad, "OnClick", [] { throw std::logic_error("callback"); }));
  EXPECT_EQ(log.Count("OnClick of Screen/Button (Probe): callback"), 1);
}

TEST_F(ObjectTest, ComponentsAreFoundByTypeAndByRegisteredName) {
  Object* o = e->CreateObject("O");
  engine::Component* byName = o->AddComponent("Probe");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(o->GetComponent<Probe>(), byName);
  EXPECT_EQ(o->GetComponent<engine::Component>(), byName) << "a base type finds derived components";
  Object* child = e->CreateObject("Child", o);
  Probe* inChild = child->AddComponent<Probe>();
  // The search counts the object itself: its own probe plus the child's makes 2.
  EXPECT_EQ(o->GetComponentsInChildren<Probe>().size(), 2u);
  EXPECT_EQ(child->GetComponentInParent<Probe>(), inChild);
  engine::LogCapture log;
  EXPECT_EQ(o->AddComponent("Nope"), nullptr);
  EXPECT_EQ(log.Count("no component class named \"Nope\""), 1);
}

}  // namespace

namespace {

struct Table {
  int uses = 0;
};

TEST(SingletonRegistryTest, SlotsReadNoneOnceTheirComponentGoesAndSharedObjectsLiveWithTheEngine) {
  testing_support::TestEngine e;
  auto* p = e->CreateObject("P")->AddComponent<engine_test::Probe>();
  e->Singletons().Set(p);
  EXPECT_EQ(e->Singletons().Get<engine_test::Probe>(), p);
  // The slot is not cleared by hand; destroying the owner is enough to make it read null.
  e->DestroyImmediate(&p->Owner());
  EXPECT_EQ(e->Singletons().Get<engine_test::Probe>(), nullptr);
  // The first call makes the table and the next returns the same one, so uses reads 1.
  e->Singletons().Shared<Table>().uses++;
  EXPECT_EQ(e->Singletons().Shared<Table>().uses, 1);
  // Both engines are alive here, and the new one still starts from 0: shared objects belong to an
  // engine, not to the process.
  testing_support::TestEngine fresh;
  EXPECT_EQ(fresh->Singletons().Shared<Table>().uses, 0);
}

}  // namespace
