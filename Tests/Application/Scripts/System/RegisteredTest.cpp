#include "Application/Scripts/System/Registered.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

namespace registered_test {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual int Greet() = 0;
};

class Greeter : public engine::Component, public IGreeter {
  ENGINE_COMPONENT(Greeter)

 public:
  int Greet() override { return 7; }
};

// The framework holds what the game registered only as long as it lives: a destroyed
// implementation reads as none, never as a dangling one.
TEST(RegisteredTest, AnImplementationIsReachedWhileItLives) {
  testing_support::TestEngine e;
  EXPECT_EQ(Registered<IGreeter>::Get(), nullptr) << "nothing registered yet";
  Greeter* greeter = e->CreateObject("Greeter")->AddComponent<Greeter>();
  Registered<IGreeter>::Set(*e, greeter);
  ASSERT_NE(Registered<IGreeter>::Get(), nullptr);
  EXPECT_EQ(Registered<IGreeter>::Get()->Greet(), 7);

  Greeter* second = e->CreateObject("Second")->AddComponent<Greeter>();
  Registered<IGreeter>::Set(*e, second);
  EXPECT_EQ(Registered<IGreeter>::Get(), second) << "a later registration takes the place";

  e->Destroy(&second->Owner());
  EXPECT_NE(Registered<IGreeter>::Get(), nullptr) << "still alive until the frame ends";
  e.Step();
  EXPECT_EQ(Registered<IGreeter>::Get(), nullptr) << "gone with its object";
}

}  // namespace registered_test
