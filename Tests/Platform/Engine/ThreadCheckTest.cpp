/*
 * Makes each call in a table from a second thread and expects the program to die with the
 * main-thread message. Every case gets its own engine and an object carrying the components the
 * calls look up. Without TW_THREAD_CHECKS the test is skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Tests/Support/TestEngine.h"

namespace {

// Supplies a coroutine for the routine case; its loop has no end of its own.
class Waiter : public engine::Component {
 public:
  engine::Routine Frames() {
    for (;;) co_await engine::NextFrame{};
  }
};

// Game state touched from another thread stops the program at the touch, in the builds that
// check; a release build checks nothing.
TEST(ThreadCheckDeathTest, TheObjectTreeRoutinesAndTheUiStopTheProgramWhenTouchedOffTheMainThread) {
#ifndef TW_THREAD_CHECKS
  GTEST_SKIP() << "built without the main-thread check";
#else
  // This style runs the test binary afresh for each death statement instead of only forking, which
  // suits a statement that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    std::function<void(engine::Engine&, engine::Object&)> touch;
  };
  const std::vector<Case> cases = {
      {"hide an object", [](engine::Engine&, engine::Object& o) { o.SetActive(false); }},
      {"create an object", [](engine::Engine& e, engine::Object&) { e.CreateObject("Late"); }},
      {"destroy an object", [](engine::Engine& e, engine::Object& o) { e.Destroy(&o); }},
      {"start a routine",
       [](engine::Engine&, engine::Object& o) {
         auto* w = o.GetComponent<Waiter>();
         w->StartRoutine(w->Frames());
       }},
      {"set a label", [](engine::Engine&, engine::Object& o) { o.GetComponent<engine::Text>()->SetText("x"); }},
      {"add a click listener",
       [](engine::Engine&, engine::Object& o) { o.GetComponent<engine::Button>()->AddListener([] {}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine e;
    engine::Object* o = e->CreateObject("O");
    o->AddComponent<Waiter>();
    o->AddComponent<engine::Text>();
    o->AddComponent<engine::Button>();
    // The join keeps the captured references valid during the touch; a touch that returned
    // normally would fail the expectation.
    EXPECT_DEATH(std::thread([&] { c.touch(*e, *o); }).join(), "touched off the main thread");
  }
#endif
}

}  // namespace
