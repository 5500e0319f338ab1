/*
 * Checks the coroutine routines that components own: in which frame each step runs, who waits for
 * whom, and what ends a routine early. Host offers small routine bodies that write to a Timeline,
 * which puts the frame number before each line, and Sentinel adds a line when a routine's locals
 * are destroyed. A test starts routines, steps the engine, hides, destroys or stops something,
 * then compares the whole list, so a lost resume, an extra one or a wrong frame all show. A Host
 * needs its t set before a routine starts, since the first step runs inside StartRoutine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Scheduler.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::TestEngine;
using testing_support::Timeline;
using Events = std::vector<std::string>;

// Records its destruction, to show a routine's locals go when the routine is ended.
struct Sentinel {
  Timeline* t;
  std::string name;
  // Runs when a suspended coroutine is destroyed as well as when its body ends, so a routine cut
  // off at a wait still leaves this line.
  ~Sentinel() { t->Add(name + " locals gone"); }
};

class Host : public engine::Component {
 public:
  Timeline* t = nullptr;
  std::function<void()> onUpdate;

  // Writes one step per frame for n frames; with n = 0 it never suspends, and begin and end fall
  // in the same call. The name is taken by value so that the coroutine keeps its own copy across
  // waits, where a reference to a caller's temporary would dangle.
  engine::Routine Frames(std::string name, int n) {
    t->Add(name + " begin");
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame{};
      t->Add(name + " step");
    }
    t->Add(name + " end");
  }
  engine::Routine Parent(std::string name) {
    t->Add(name + " begin");
    // Awaiting the routine itself starts it here as a child, inside the parent's current step.
    co_await Frames(name + ".child", 2);
    t->Add(name + " after child");
  }
  engine::Routine ParentOfInstant(std::string name) {
    co_await Frames(name + ".child", 0);
    t->Add(name + " after child");
  }
  // Waits through a handle to a routine that was started on its own, unlike Parent, which starts
  // the child it awaits.
  engine::Routine WaitOn(std::string name, engine::RoutineRef other) {
    co_await other;
    t->Add(name + " resumed");
  }
  engine::Routine Seconds(std::string name, double seconds) {
    co_await engine::WaitSeconds{seconds};
    t->Add(name + " done");
  }
  engine::Routine Steps(std::string name, int n) {
    Sentinel s{t, name};
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame{};
      t->Add(name + " step");
    }
    t->Add(name + " end");
  }
  // Needs two frames to finish. Tests that end it early expect the Sentinel's line in place of the
  // steps not yet reached.
  engine::Routine Guarded(std::string name) {
    Sentinel s{t, name};
    co_await engine::NextFrame{};
    t->Add(name + " step");
    co_await engine::NextFrame{};
    t->Add(name + " never");
  }
  // The frames argument is the number of waits before the throw: 0 throws inside the starting
  // call, 1 in the frame after it. The Sentinel's line follows "throwing" because the exception
  // unwinds the locals.
  engine::Routine Throws(std::string name, int frames) {
    Sentinel s{t, name};
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    t->Add(name + " throwing");
    throw std::runtime_error("boom in " + name);
  }
  // Awaits a routine of another component (or a free one): the caller's side of ownership.
  engine::Routine Awaits(std::string name, engine::Routine child) {
    Sentinel s{t, name};
    t->Add(name + " begin");
    // A named parameter is an lvalue, so the move is needed to hand the routine over to the await.
    co_await std::move(child);
    t->Add(name + " after child");
  }
  engine::Routine WaitOperation(engine::AsyncOperation op) { co_await op; }

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Not a member: belongs to the routine that awaits it.
engine::Routine FreeFrames(Timeline* t, std::string name) {
  Sentinel s{t, name};
  co_await engine::NextFrame{};
  t->Add(name + " step");
  co_await engine::NextFrame{};
  t->Add(name + " never");
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    host = e->CreateObject("Host")->AddComponent<Host>();
    host->t = &e.Events();
  }
  const Events& Log() { return e.Events().Events(); }

  TestEngine e;
  Host* host;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCallAndOneFrameWaitsResumeNextFrame) {
  host->StartRoutine(host->Frames("a", 2));
  EXPECT_EQ(Log(), (Events{"0 a begin"}));
  // One step more than the routine needs: it ends in frame 2 together with its last step, and
  // frame 3 must add nothing.
  e.Step(3);
  EXPECT_EQ(Log(), (Events{"0 a begin", "1 a step", "2 a step", "2 a end"}));
}

TEST_F(RoutineTest, AWaitBegunDuringAnUpdateResumesInTheNextFrameNotThisOne) {
  host->onUpdate = [this] {
    host->onUpdate = nullptr;
    host->StartRoutine(host->Frames("u", 1));
  };
  e.Step(3);
  EXPECT_EQ(Log(), (Events{"1 u begin", "2 u step", "2 u end"}));
}

TEST_F(RoutineTest, WaitingForARoutineResumesInTheFrameItEnds) {
  host->StartRoutine(host->Parent("p"));
  auto other = host->StartRoutine(host->Frames("o", 3));
  host->StartRoutine(host->WaitOn("w", other));
  e.Step(4);
  // The child ends in frame 2 and its parent goes on at once, before o gets its own step of that
  // frame. In the same way w resumes in frame 3, directly after the end of o.
  EXPECT_EQ(Log(), (Events{"0 p begin", "0 p.child begin", "0 o begin", "1 p.child step", "1 o step", "2 p.child step",
                           "2 p.child end", "2 p after child", "2 o step", "3 o step", "3 o end", "3 w resumed"}));
}

TEST_F(RoutineTest, AChildThatEndsAtOnceDoesNotSuspendItsParent) {
  host->StartRoutine(host->ParentOfInstant("p"));
  EXPECT_EQ(Log(), (Events{"0 p.child begin", "0 p.child end", "0 p after child"}));
  // With no wait in the child the whole chain finishes inside StartRoutine, so nothing is left to
  // count.
  EXPECT_EQ(host->RoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesWaitingOnTheSameFrameResumeInTheOrderTheyBeganWaiting) {
  auto* second = e->CreateObject("Second")->AddComponent<Host>();
  second->t = &e.Events();
  host->StartRoutine(host->Frames("a", 1));
  // Begun between two routines of the other component: b must resume between a and c, so the order
  // follows the waits and is not grouped by component.
  second->StartRoutine(second->Frames("b", 1));
  host->StartRoutine(host->Frames("c", 1));
  e.Step();
  EXPECT_EQ(Log(), (Events{"0 a begin", "0 b begin", "0 c begin", "1 a step", "1 a end", "1 b step", "1 b end", "1 c step",
                           "1 c end"}));
}

TEST_F(RoutineTest, TimedWaitsResumeInTheFirstFrameAtOrPastTheirEnd) {
  host->StartRoutine(host->Seconds("half", 0.5));
  host->StartRoutine(host->Seconds("zero", 0));
  // At 60 frames a second, 0.5 seconds end in frame 30. A wait of zero still gives up the current
  // step and resumes in frame 1. The ten frames beyond 30 would show a second resume.
  e.Step(40);
  EXPECT_EQ(Log(), (Events{"1 zero done", "30 half done"}));
}

TEST_F(RoutineTest, HidingOrDestroyingTheOwnerEndsItsRoutinesSilentlyButScalingToZeroDoesNot) {
  struct Case {
    const char* name;
    std::function<void(engine::Engine&, engine::Object&)> act;
    Events expected;
  };
  const std::vector<Case> cases = {
      {"hide", [](engine::Engine&, engine::Object& o) { o.SetActive(false); }, {"0 r locals gone"}},
      {"hide parent", [](engine::Engine&, engine::Object& o) { o.Parent()->SetActive(false); }, {"0 r locals gone"}},
      {"destroy now", [](engine::Engine& en, engine::Object& o) { en.DestroyImmediate(&o); }, {"0 r locals gone"}},
      {"scale zero", [](engine::Engine&, engine::Object& o) { o.SetLocalScale({0, 0, 0}); }, {"1 r step", "2 r never", "2 r locals gone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine local;
    auto* parent = local->CreateObject("Parent");
    auto* h = local->CreateObject("H", parent)->AddComponent<Host>();
    h->t = &local.Events();
    // The routine is suspended at its first wait when the case acts, and no frame has been stepped
    // yet, so an early end is stamped 0. Left alone, it steps in frame 1 and finishes in frame 2,
    // as the scaling case expects.
    auto ref = h->StartRoutine(h->Guarded("r"));
    c.act(*local, h->Owner());
    local.Step(3);
    EXPECT_EQ(local.Events().Events(), c.expected);
    // The handle must still answer after the component behind it has been destroyed.
    EXPECT_EQ(ref.IsDone(), true);
  }
}

TEST_F(RoutineTest, ARoutineThatHidesItsOwnObjectStopsAtItsNextWait) {
  auto* h = host;
  struct Self : engine::Component {
    Timeline* t = nullptr;
    engine::Routine HideSelf() {
      Sentinel s{t, "self"};
      t->Add("hiding");
      // The body is running while its owner is hidden, so its locals cannot go yet: it continues
      // to the next co_await and ends there, all within frame 0.
      Owner().SetActive(false);
      t->Add("still in the step");
      co_await engine::NextFrame{};
      t->Add("never");
    }
  };
  auto* self = h->Owner().AddComponent<Self>();
  self->t = &e.Events();
  self->StartRoutine(self->HideSelf());
  e.Step(2);
  EXPECT_EQ(Log(), (Events{"0 hiding", "0 still in the step", "0 self locals gone"}));
}

TEST_F(RoutineTest, StoppedRoutinesWakeTheirWaitersAndNothingStartsOnAHiddenObject) {
  auto target = host->StartRoutine(host->Frames("t", 10));
  host->StartRoutine(host->WaitOn("w", target));
  e.Step();
  target.Stop();  // between frames: the waiter wakes in the next routine phase
  e.Step();
  EXPECT_EQ(Log(), (Events{"0 t begin", "1 t step", "2 w resumed"}));

  engine::LogCapture log;
  host->Owner().SetActive(false);
  // The call still returns a handle, one that already reads as done, so a caller who waits on it
  // is not stuck.
  auto none = host->StartRoutine(host->Frames("hidden", 1));
  EXPECT_TRUE(none.IsDone());
  EXPECT_EQ(log.Count("routine not started"), 1);
}

TEST_F(RoutineTest, AnExceptionInARoutineIsLoggedWithTheObjectPathAndTheLoopGoesOn) {
  engine::LogCapture log;
  host->StartRoutine(host->Throws("x", 1));
  // Started after the throwing routine and sharing its frames, so its end in frame 3 shows that
  // the exception in frame 1 did not stop the others.
  host->StartRoutine(host->Frames("y", 3));
  e.Step(4);
  EXPECT_EQ(log.Count("boom in x"), 1);
  EXPECT_EQ(log.Count("routine of Host (Component)"), 1);
  EXPECT_EQ(Log().back(), "3 y end");
}

TEST(RoutineOwnershipTest, AMemberRoutineEndsWithItsOwnComponentAndItsAwaiterResumes) {
  struct Case {
    const char* name;
    std::function<void(engine::Engine&, Host&)> act;
    Events expected;
  };
  const std::vector<Case> cases = {
      {"destroy now",
       [](engine::Engine& en, Host& h) { en.DestroyImmediate(&h.Owner()); },
       {"0 a begin", "1 b step", "1 b locals gone", "2 a after child", "2 a locals gone"}},
      {"destroy the component only",
       [](engine::Engine& en, Host& h) { en.DestroyImmediate(&h); },
       {"0 a begin", "1 b step", "1 b locals gone", "2 a after child", "2 a locals gone"}},
      // Alive until the frame's end: its step in that frame still runs.
      {"destroy at the end of the frame",
       [](engine::Engine& en, Host& h) { en.Destroy(&h.Owner()); },
       {"0 a begin", "1 b step", "2 b step", "2 b locals gone", "3 a after child", "3 a locals gone"}},
      {"hide",
       [](engine::Engine&, Host& h) { h.Owner().SetActive(false); },
       {"0 a begin", "1 b step", "1 b locals gone", "2 a after child", "2 a locals gone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine local;
    auto* a = local->CreateObject("A")->AddComponent<Host>();
    auto* b = local->CreateObject("B")->AddComponent<Host>();
    a->t = b->t = &local.Events();
    // The steps belong to b and the waiting routine to a. When b goes, its routine's locals go
    // too, but a is still alive and must be woken, in the next frame's routine phase, instead of
    // waiting forever.
    auto ref = a->StartRoutine(a->Awaits("a", b->Steps("b", 5)));
    local.Step();
    c.act(*local, *b);
    // Five frames in all, enough for the five steps of b, so a callee that wrongly lived on would
    // add lines here.
    local.Step(4);
    // Nothing of the callee ran after its component went (ASan would see it).
    EXPECT_EQ(local.Events().Events(), c.expected);
    EXPECT_TRUE(ref.IsDone());
    EXPECT_EQ(a->RoutineCount(), 0u);
  }
}

TEST(RoutineOwnershipTest, ARoutineStartedOnAnotherComponentEndsWithEither) {
  for (bool hideStarter : {true, false}) {
    SCOPED_TRACE(hideStarter ? "starter hidden" : "member's component destroyed");
    TestEngine local;
    auto* a = local->CreateObject("A")->AddComponent<Host>();
    auto* b = local->CreateObject("B")->AddComponent<Host>();
    a->t = b->t = &local.Events();
    // Tied to two components: b, whose member function it runs in, and a, on which it was started.
    // The loop removes one of them in each round, and either loss must end it before its first
    // step.
    auto ref = a->StartRoutine(b->Guarded("b"));
    if (hideStarter) {
      a->Owner().SetActive(false);
    } else {
      local->DestroyImmediate(&b->Owner());
    }
    local.Step(3);
    EXPECT_EQ(local.Events().Events(), (Events{"0 b locals gone"}));
    EXPECT_TRUE(ref.IsDone());
    EXPECT_EQ(a->RoutineCount(), 0u);
  }
}

TEST(RoutineOwnershipTest, EndingARoutineEndsTheChildrenItAwaitsWhoeverOwnsThem) {
  struct Case {
    const char* name;
    std::function<void(engine::Engine&, Host&, const engine::RoutineRef&)> act;
  };
  const std::vector<Case> ends = {
      {"stop", [](engine::Engine&, Host&, const engine::RoutineRef& r) { r.Stop(); }},
      {"hide the awaiter", [](engine::Engine&, Host& h, const engine::RoutineRef&) { h.Owner().SetActive(false); }},
      {"destroy the awaiter",
       [](engine::Engine& en, Host& h, const engine::RoutineRef&) { en.DestroyImmediate(&h.Owner()); }},
  };
  // Three ways to end the awaiter times three kinds of child give nine runs, all with the same
  // expected list: ownership of the child must make no difference when its awaiter ends.
  for (const auto& end : ends) {
    for (const char* child : {"member of its own", "member of another", "free"}) {
      SCOPED_TRACE(std::string(end.name) + ", " + child);
      TestEngine local;
      auto* a = local->CreateObject("A")->AddComponent<Host>();
      auto* b = local->CreateObject("B")->AddComponent<Host>();
      a->t = b->t = &local.Events();
      engine::Routine routine = std::string(child) == "free"             ? FreeFrames(&local.Events(), "c")
                                : std::string(child) == "member of another" ? b->Guarded("c")
                                                                            : a->Guarded("c");
      auto ref = a->StartRoutine(a->Awaits("a", std::move(routine)));
      local.Step();
      end.act(*local, *a, ref);
      local.Step(3);
      // The child's locals go before those of the routine that awaits it, and both within the
      // ending call, before another frame is stepped.
      EXPECT_EQ(local.Events().Events(), (Events{"0 a begin", "1 c step", "1 c locals gone", "1 a locals gone"}));
      EXPECT_EQ(b->RoutineCount(), 0u);
      // A wait left behind in the scheduler would later resume a coroutine that no longer exists.
      EXPECT_EQ(local->Routines().WaitingCount(), 0u);
    }
  }
}

TEST_F(RoutineTest, StartAndStopCyclesLeaveNoRoutineAndNoWait) {
  // Nothing completes this operation, so a routine waiting on it stays suspended until it is
  // stopped. It is declared before the kinds because one of their lambdas holds a reference to it.
  const engine::AsyncOperation never;
  struct Kind {
    const char* name;
    std::function<engine::Routine(Host&)> make;
  };
  const std::vector<Kind> kinds = {
      {"one frame", [](Host& h) { return h.Frames("f", 3); }},
      {"seconds", [](Host& h) { return h.Seconds("s", 100); }},
      {"operation", [&never](Host& h) { return h.WaitOperation(never); }},
      {"child", [](Host& h) { return h.Parent("p"); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Each kind suspends within its first step, so Stop always meets a routine with a live wait,
    // and for the child kind a parent and a child together.
    for (int i = 0; i < 1000; ++i) host->StartRoutine(kind.make(*host)).Stop();
    EXPECT_EQ(host->RoutineCount(), 0u);
    EXPECT_EQ(e->Routines().WaitingCount(), 0u);
  }
  // Drops the begin lines of the stopped routines, so the empty list after the next step proves
  // that none of them resumed.
  e.Events().Clear();
  e.Step();
  EXPECT_EQ(Log(), Events{});
  host->StartRoutine(host->Frames("after", 1));
  e.Step();
  EXPECT_EQ(Log(), (Events{"1 after begin", "2 after step", "2 after end"}));
}

TEST_F(RoutineTest, AChildsExceptionIsLoggedOnceAndEndsItsAwaitingChain) {
  for (int throwAfter : {0, 1}) {
    SCOPED_TRACE(throwAfter == 0 ? "throws in its first step" : "throws after a frame");
    TestEngine local;
    engine::LogCapture log;
    auto* a = local->CreateObject("A")->AddComponent<Host>();
    auto* b = local->CreateObject("B")->AddComponent<Host>();
    a->t = b->t = &local.Events();
    // outer awaits inner, inner awaits b's throwing member; w waits on outer by handle and
    // does not resume either.
    auto outer = a->StartRoutine(a->Awaits("outer", a->Awaits("inner", b->Throws("x", throwAfter))));
    // With no wait before the throw, outer is already over when StartRoutine returns, so there is
    // a running routine to wait for only in the other round.
    if (throwAfter > 0) a->StartRoutine(a->WaitOn("w", outer));
    local.Step(3);
    const std::string f = throwAfter == 0 ? "0" : "1";
    // The exception passes from x through inner to outer within one frame, each level dropping its
    // locals on the way. No "after child" and no "w resumed" may appear.
    EXPECT_EQ(local.Events().Events(), (Events{"0 outer begin", "0 inner begin", f + " x throwing", f + " x locals gone",
                                               f + " inner locals gone", f + " outer locals gone"}));
    EXPECT_EQ(log.Count("boom in x"), 1);
    // The line names the owner of the routine that threw, B, and not A, whose routines were
    // awaiting it.
    EXPECT_EQ(log.Count("routine of B (Component)"), 1);
    // Zero here also covers w: it was ended without resuming, not left waiting.
    EXPECT_EQ(a->RoutineCount() + b->RoutineCount(), 0u);
    EXPECT_EQ(local->Routines().WaitingCount(), 0u);
  }
}

}  // namespace
