/*
 * Checks that an https link reaches the device's link log, while a file URL or a link with a space
 * is refused and leaves no entry there.
 */
#include "Application/Scripts/System/Utility/URL.h"

#include <gtest/gtest.h>

#include "Tests/Support/TestEngine.h"

namespace {

TEST(URLTest, OpensWebLinksThroughTheDeviceOnly) {
  testing_support::TestEngine e;
  EXPECT_TRUE(URL::Open("https://example.com/review"));
  EXPECT_FALSE(URL::Open("file:///etc/passwd"));
  EXPECT_FALSE(URL::Open("https://example.com/a b"));
  EXPECT_EQ(e.Links().Opened(), std::vector<std::string>{"https://example.com/review"});
}

}  // namespace
