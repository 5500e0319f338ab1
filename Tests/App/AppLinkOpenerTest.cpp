/*
 * Makes a link opener for each of several command lines and checks its kind: offscreen, scripted
 * and display-less runs log the link, while a windowed run gets the system's opener.
 */
#include "App/AppLinkOpener.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/LogCapture.h"

namespace {

TEST(AppLinkOpener, RunsWithoutAPlayerLogTheLinkAndAWindowedRunOpensTheBrowser) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    // Set for a run whose switches asked for a window but which found no display; it must log the
    // link like an offscreen one.
    bool fellBackToOffscreen;
    bool logs;
  };
  const std::vector<Case> cases = {
      {"--offscreen", {"--offscreen"}, false, true},
      {"--script", {"--script", "s.txt"}, false, true},
      {"no display", {}, true, true},
      {"window", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const char*> args = c.args;
    // Takes the place of argv[0], ahead of the switches.
    args.insert(args.begin(), "tallywick");
    AppOptions options;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse(static_cast<int>(args.size()), args.data(), options, error)) << error;
    auto opener = AppLinkOpener::Make(options, c.fellBackToOffscreen);
    ASSERT_TRUE(opener);
    if (c.logs) {
      engine::LogCapture log;
      EXPECT_TRUE(opener->Open("https://example.com/app"));
      EXPECT_EQ(log.Count("https://example.com/app"), 1);
    } else {
      // Not opened here: it would start the desktop's browser.
      EXPECT_NE(dynamic_cast<engine::SystemLinkOpener*>(opener.get()), nullptr);
    }
  }
}

}  // namespace
