#include "Application/Scripts/System/MonoSingleton.h"

#include <gtest/gtest.h>

#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace mono_singleton_test {
namespace {

class Needed : public MonoSingleton<Needed> {
  ENGINE_COMPONENT(Needed)
};

TEST(MonoSingletonTest, ARequiredServiceThatIsThereIsTheRegisteredOneAndSaysNothing) {
  testing_support::TestEngine e;
  engine::LogCapture log;
  auto* first = e->CreateObject("First")->AddComponent<Needed>();
  e->CreateObject("Second")->AddComponent<Needed>();
  EXPECT_EQ(Needed::Required(), first);
  EXPECT_EQ(Needed::Instance(), first);
  EXPECT_TRUE(log.Lines().empty());
}

// A missing one names itself: a debug build stops there, a release build goes on with none.
TEST(MonoSingletonDeathTest, ARequiredServiceThatIsMissingIsReportedByName) {
  testing_support::TestEngine e;
  EXPECT_EQ(Needed::Instance(), nullptr) << "the quiet form stays quiet";
#ifndef NDEBUG
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Needed::Required(), "the required service Needed is missing");
#else
  engine::LogCapture log;
  EXPECT_EQ(Needed::Required(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "the required service Needed is missing");
#endif
}

}  // namespace
}  // namespace mono_singleton_test
