#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Tests/Application/Support/TestRoots.h"
#include "Tests/Support/TestEngine.h"

namespace game_test {

// The game booted up to a stand-in title screen with input on, and the ads singleton made
// as the title's entry makes it, its consent step through.
class BootedGame : public ::testing::Test {
 protected:
  explicit BootedGame(testing_support::TestEngine::Options options = {}) : e(std::move(options)) {
    RegisterGameComponents(e->Components());
    e->Components().Register<TitleRoot>();
    EXPECT_TRUE(e->LoadScene("Boot"));
    EXPECT_TRUE(e.StepUntil([] { return TitleRoot::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    common = AppSceneCommon::Instance();
    ads = e->CreateObject("Statics")->AddComponent<AppAdsManager>();
    EXPECT_TRUE(e.StepUntil([this] { return ads->IsRequestAds(); }, 30));
  }

  bool InputOn() { return e.Find("EventSystem").ActiveSelf(); }
  void Note(const std::string& what) { e.Events().Add(what); }
  const std::vector<std::string>& Noted() { return e.Events().Events(); }

  testing_support::TestEngine e;
  AppSceneCommon* common = nullptr;
  AppAdsManager* ads = nullptr;
};

}  // namespace game_test
