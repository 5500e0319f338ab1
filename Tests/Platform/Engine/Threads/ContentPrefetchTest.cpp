/*
 * Checks that prefetching a picture changes when it is decoded, not what a later Load returns or
 * logs. The tests write small PNG files to a temporary directory, prefetch them, and watch
 * PrefetchedPaths until Load takes a picture or ReleaseUnused moves it to the kept ones. The
 * store's byte budget limits what is kept. The last test ends stores soon after queueing decodes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::ContentStore;
using engine::LogCapture;
using engine::LogLevel;
using engine::Sprite;

class ContentPrefetchTest : public ::testing::Test {
 protected:
  testing_support::TempDir root;

  // A 4 x 4 picture whose every channel is `shade`.
  void Picture(const std::string& path, uint8_t shade) {
    std::filesystem::create_directories((root.Path() / path).parent_path());
    std::string error;
    // 4 x 4 pixels with four channels make the 64 bytes. A failed ASSERT here leaves only this
    // helper, so the calling test goes on.
    ASSERT_TRUE(engine::PngFile::Write(root.Path() / (path + ".png"), {4, 4, std::vector<uint8_t>(64, shade)}, error))
        << error;
  }
  void File(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories((root.Path() / path).parent_path());
    std::ofstream(root.Path() / path, std::ios::binary) << bytes;
  }
  // Releases until every prefetch has finished and joined the kept pictures.
  static void SettlePrefetches(ContentStore& store) {
    // The deadline keeps a decode that never finishes from hanging the suite. The loop ends
    // silently on a timeout, so the caller has to check PrefetchedPaths afterwards.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!store.PrefetchedPaths().empty() && std::chrono::steady_clock::now() < until) {
      store.ReleaseUnused();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(ContentPrefetchTest, APrefetchedPictureLoadsAndIsReportedAsAPlainLoadWould) {
  Picture("Sprite/Good", 120);
  File("Sprite/Damaged.png", "\x89PNG\r\n\x1a\n not a picture");
  struct Case {
    const char* path;
    bool loads;
    int errors, infos;
  };
  // A damaged file counts as one error, a missing one as a single info line, whichever way it is
  // loaded.
  for (const Case c : {Case{"Sprite/Good", true, 0, 0}, Case{"Sprite/Damaged", false, 1, 0}, Case{"Sprite/Missing", false, 0, 1}}) {
    SCOPED_TRACE(c.path);
    // Two stores over the same directory, so that the plain load cannot be answered from what the
    // prefetching store already holds.
    ContentStore plain(root.Path()), prefetching(root.Path());
    LogCapture log;
    prefetching.Prefetch<Sprite>(c.path);
    EXPECT_EQ(log.Lines().size(), 0u) << "a prefetch says nothing";
    auto fetched = prefetching.Load<Sprite>(c.path);
    // This repeat comes before the counts are checked, so asking again for a damaged or missing
    // picture must not log a second time.
    EXPECT_EQ(prefetching.Load<Sprite>(c.path), fetched);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    EXPECT_EQ(log.Count(LogLevel::Info), c.infos);
    // Loading uses up the prefetch even when the result is null.
    EXPECT_TRUE(prefetching.PrefetchedPaths().empty());
    log.Clear();
    auto loaded = plain.Load<Sprite>(c.path);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    EXPECT_EQ(log.Count(LogLevel::Info), c.infos);
    ASSERT_EQ(fetched != nullptr, c.loads);
    ASSERT_EQ(loaded != nullptr, c.loads);
    if (c.loads) {
      EXPECT_EQ(fetched->Pixels(), loaded->Pixels());
      EXPECT_EQ(fetched->Path(), "Sprite/Good");
    }
  }
}

TEST_F(ContentPrefetchTest, WhatIsCachedOrKeptIsNotDecodedAgain) {
  Picture("Sprite/A", 10);
  ContentStore store(root.Path());
  auto held = store.Load<Sprite>("Sprite/A");
  store.Prefetch<Sprite>("Sprite/A");
  EXPECT_TRUE(store.PrefetchedPaths().empty());
  // With the test's reference gone, ReleaseUnused moves the picture from the cached ones to the
  // kept ones. The KeptBytes check proves that the next Prefetch meets a kept picture.
  held.reset();
  store.ReleaseUnused();
  ASSERT_GT(store.KeptBytes(), 0u);
  store.Prefetch<Sprite>("Sprite/A");
  store.Prefetch<Sprite>("/Sprite/A");  // no plain path: nothing, and nothing said
  EXPECT_TRUE(store.PrefetchedPaths().empty());
}

TEST_F(ContentPrefetchTest, ATemplatesPicturesAreTheComponentFieldsNamingPngFiles) {
  Picture("Sprite/Logo", 1);
  Picture("Sprite/Button", 2);
  Picture("Sprite/Nested", 3);
  Picture("Sprite/InList", 4);
  Picture("Sprite/ObjectName", 5);
  File("Prefab/Screen.json", R"({"kind": "template", "root": {"name": "Sprite/ObjectName",
    "components": [{"type": "Image", "sprite": "Sprite/Logo"}, {"type": "Text", "text": "Sprite/Absent"}],
    "children": [{"name": "Child", "components": [
      {"type": "Button", "states": {"pressed": "Sprite/Nested", "list": ["Sprite/InList", 3, null]}},
      {"type": "Image", "sprite": "Sprite/Button"}, {"type": "Image", "sprite": "Sprite/Logo"}]}]}})");
  ContentStore store(root.Path());
  auto screen = store.Load<engine::Template>("Prefab/Screen");
  ASSERT_TRUE(screen);
  store.PrefetchPictures(*screen);
  // Sprite/ObjectName exists on disk but is an object's name, not a component field; Sprite/Absent
  // is a field without a file. Logo is named twice and listed once, and the paths come in
  // alphabetical order, not in the template's.
  EXPECT_EQ(store.PrefetchedPaths(),
            (std::vector<std::string>{"Sprite/Button", "Sprite/InList", "Sprite/Logo", "Sprite/Nested"}));
  for (const char* path : {"Sprite/Button", "Sprite/InList", "Sprite/Logo", "Sprite/Nested"}) {
    SCOPED_TRACE(path);
    auto picture = store.Load<Sprite>(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 4);
  }
  EXPECT_TRUE(store.PrefetchedPaths().empty());
}

TEST_F(ContentPrefetchTest, PrefetchesNeverLoadedJoinTheKeptPicturesWithinTheBudget) {
  Picture("Sprite/A", 10);
  Picture("Sprite/B", 20);
  Picture("Sprite/C", 30);
  // Each picture takes 64 bytes decoded: two make 128 and fit, a third would make 192.
  ContentStore store(root.Path(), 130);  // room for two 4 x 4 pictures
  for (const char* path : {"Sprite/A", "Sprite/B", "Sprite/C"}) store.Prefetch<Sprite>(path);
  SettlePrefetches(store);
  EXPECT_TRUE(store.PrefetchedPaths().empty());
  // Nothing was loaded, so the finished pictures count as kept, not as cached.
  EXPECT_EQ(store.CachedCount(), 0u);
  EXPECT_EQ(store.KeptBytes(), 128u);
  // Gone from the disk, the kept ones still load, decoded.
  std::filesystem::remove_all(root.Path() / "Sprite");
  LogCapture log;
  int loaded = 0;
  // Which two survive is left open; only their number is checked. The third has to be read from
  // the disk and is reported missing.
  for (const char* path : {"Sprite/A", "Sprite/B", "Sprite/C"}) loaded += store.Load<Sprite>(path) != nullptr;
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(log.Count("missing asset"), 1);
}

TEST_F(ContentPrefetchTest, AStoreGoneWithDecodesUnderWayWaitsForThem) {
  for (int i = 0; i < 24; ++i) Picture("Sprite/P" + std::to_string(i), static_cast<uint8_t>(i));
  for (int round = 0; round < 5; ++round) {
    // The store is destroyed at the end of each round, right after queueing 24 decodes. Rounds 1
    // and 3 first load the picture queued last, so the end is also tried with one result already
    // taken.
    ContentStore store(root.Path());
    for (int i = 0; i < 24; ++i) store.Prefetch<Sprite>("Sprite/P" + std::to_string(i));
    if (round % 2 == 1) {
      EXPECT_TRUE(store.Load<Sprite>("Sprite/P23"));
    }
  }
}

}  // namespace
