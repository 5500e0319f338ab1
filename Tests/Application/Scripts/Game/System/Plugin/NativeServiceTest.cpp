/*
 * Checks that NativeService::Context() gives another thread the id of the thread that asked first.
 */
#include "Application/Scripts/Game/System/Plugin/NativeService.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(NativeServiceTest, ItsContextIsTheThreadThatFirstTouchedItAndNoConsentSourceIsMade) {
  const std::thread::id main = NativeService::Context();
  EXPECT_EQ(main, std::this_thread::get_id());
  std::thread::id seenElsewhere;
  std::thread other([&] { seenElsewhere = NativeService::Context(); });
  // Joining makes the other thread's write to seenElsewhere visible before it is read.
  other.join();
  EXPECT_EQ(seenElsewhere, main);
  EXPECT_EQ(NativeService::AttTcs, nullptr);
}

}  // namespace
