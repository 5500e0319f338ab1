/*
 * Tests the SocialShare component on an engine whose screenshots are small text files, so that a
 * test can tell which frame a picture was taken in. Shares end up in the engine's ShareSheet,
 * where their text and file are inspected, and the callbacks add to events. A separate test uses
 * the headless backend, which never produces a picture, to follow the wait to its end.
 */
#include "Application/Scripts/Game/System/Plugin/SocialShare.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Platform/Share/ShareSheet.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Shared = std::vector<share::ShareSheet::Item>;

// A backend whose screen is a picture: each capture writes the frame number it was taken in.
class PictureBackend : public engine::Backend {
 public:
  // A fixed frame time keeps the engine's clock independent of the machine.
  float FrameTime() override { return 1.0f / 60.0f; }
  bool SaveScreenshot(const std::filesystem::path& file, std::string&) override {
    std::ofstream(file) << "frame " << frame;
    return true;
  }
  int frame = 0;
};

class SocialShareTest : public ::testing::Test {
 protected:
  SocialShareTest() {
    engine::EngineSettings settings;
    settings.contentRoot = testing_support::RepoPath("Content");
    settings.device.dataDir = data.Path();
    auto backend = std::make_unique<PictureBackend>();
    // The raw pointer is taken before the backend moves into the engine, which then owns it; it is
    // valid only as long as e lives.
    picture = backend.get();
    settings.backend = std::move(backend);
    e = std::make_unique<engine::Engine>(std::move(settings));
    share = e->CreateObject("Share")->AddComponent<SocialShare>();
  }
  std::filesystem::path Image() const { return data.Path() / "SocialShare" / "screenshot.png"; }
  const Shared& Sheet() { return e->Singletons().Shared<share::ShareSheet>().Shared(); }
  void Step() {
    e->Step();
    // Raised after the engine's step, so a capture made during the step carries the number from
    // before it.
    ++picture->frame;
  }

  // Declared first and so destroyed last: the folder outlives the engine that works in it.
  testing_support::TempDir data;
  PictureBackend* picture = nullptr;
  std::unique_ptr<engine::Engine> e;
  SocialShare* share = nullptr;
  std::vector<std::string> events;
};

TEST_F(SocialShareTest, MakesItsFolderAndSharesAFreshScreenshotWithTheFixedText) {
  EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "SocialShare"));
  // A file already lies at the target path, so finding one there does not prove a new capture;
  // only the text "frame 3" read back below does.
  std::ofstream(Image()) << "an old picture";
  picture->frame = 3;

  share->OnPostShareScreenShot([this] { events.push_back("shared"); });

  EXPECT_EQ(events, std::vector<std::string>{"shared"});  // the capture was there in the same frame
  ASSERT_EQ(Sheet().size(), 1u);
  const std::string text = "#Tallywick #アプリ #ゲーム " + std::string(SocialShare::ProductUrl) + " ";
  EXPECT_EQ(Sheet()[0], (share::ShareSheet::Item{text, "", Image()}));
  std::ifstream in(Image());
  std::string picture;
  std::getline(in, picture);
  EXPECT_EQ(picture, "frame 3");
}

TEST_F(SocialShareTest, OnPostShareRunsItsActionAFrameLaterAndSharesNothing) {
  share->OnPostShare([this] { events.push_back("done"); });
  // The action must not run inside the call, only in the step that follows.
  EXPECT_TRUE(events.empty());
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_TRUE(Sheet().empty());

  // Unlike OnPostShare, this one puts its text on the sheet within the call, and it takes a null
  // action.
  share->onPostShare("own text", true, nullptr);
  ASSERT_EQ(Sheet().size(), 1u);
  EXPECT_EQ(Sheet()[0].text, "own text");
}

TEST(SocialShareWithoutPicturesTest, ACaptureThatNeverComesEndsTheShareAfterTheWait) {
  testing_support::TestEngine e;  // the headless backend draws nothing
  engine::LogCapture log;
  auto* share = e->CreateObject("Share")->AddComponent<SocialShare>();
  int done = 0;
  share->OnPostShareScreenShot([&done] { ++done; });
  EXPECT_EQ(done, 0);
  // The limit of 400 keeps the loop finite if the action never runs.
  e.StepUntil([&done] { return done > 0; }, 400);
  EXPECT_EQ(done, 1);
  // The share began before the first step, so the engine's time is also the length of the wait;
  // 0.05 allows for whole frames.
  EXPECT_NEAR(e->Time().time, SocialShare::CaptureWaitSeconds, 0.05);
  EXPECT_TRUE(e->Singletons().Shared<share::ShareSheet>().Shared().empty());
  EXPECT_EQ(log.Count("never appeared"), 1);
}

}  // namespace
