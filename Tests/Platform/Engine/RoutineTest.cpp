/*
 * Creates one named object in a fresh test engine, checks its name and steps once.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::TestEngine;

TEST(Smoke, Builds) {
  TestEngine e;
  auto* o = e->CreateObject("A");
  EXPECT_EQ(o->Name(), "A");
  e.Step();
}

}  // namespace
