/*
 * Runs the banner, interstitial and rewarded wrappers against a scripted ad service and checks
 * their load status, the requests they send and the unit identifiers they use. A wrapper gets its
 * request and tracking flags first, then Init, then Load, and a scripted answer has to be in place
 * before the load that should receive it. The later tests cover the identifier table: a setting is
 * applied over the built-in values, and whatever cannot be read leaves those values standing with
 * a warning.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobBanner.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsUnitIds.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Tests/Application/Scripts/Game/System/Plugin/Ads/AdsWrapperFixture.h"

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using Status = AdsBase::LoadStatus;

// Lets the tests treat the three kinds alike through the base class; only the banner needs a size
// and a position.
std::shared_ptr<AdsBase> MakeKind(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return std::make_shared<AdsMobBanner>(ads::AdSize::PortraitAnchoredAdaptive(320), ads::AdPosition::Bottom);
    case AdKind::Interstitial: return std::make_shared<AdsMobInterstitial>();
    case AdKind::Rewarded: return std::make_shared<AdsMobReward>();
  }
  // Reached only for a value outside the enumerators.
  return nullptr;
}

class AdsBaseTest : public ads_wrapper_test::AdsWrapperFixture {};

TEST_F(AdsBaseTest, LoadedAndFailedFollowTheStatusAndWhetherAdsMayBeRequested) {
  struct Case {
    const char* name;
    bool requestAds;
    std::optional<LoadAnswer> answer;  // none: no load asked for
    Status status;
    bool loaded;
    bool failed;
  };
  // IsFailed is wider than the status. When ads may not be requested it is true although the
  // status is still None, so code that waits for loaded or failed does not wait forever. A load
  // still on its way is neither.
  const Case cases[] = {
      {"nothing loaded yet", true, std::nullopt, Status::None, false, false},
      {"load still on its way", true, LoadAnswer::Never(), Status::None, false, false},
      {"load delivered an ad", true, LoadAnswer::Success(), Status::Success, true, false},
      {"load failed", true, LoadAnswer::Failure(), Status::Failed, false, true},
      {"ads may not be requested", false, std::nullopt, Status::None, false, true},
      {"ads may not be requested, load asked", false, LoadAnswer::Success(), Status::None, false, true},
  };
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(ads::AdKindName(kind)) + ": " + c.name);
      // The service's record of requests grows over the whole loop, so each case counts from where
      // it began.
      const size_t before = Requests().size();
      auto ad = MakeKind(kind);
      ad->IsRequestAds = c.requestAds;
      ad->IsTrackingEnable = true;
      ad->Init();
      if (c.answer) {
        Service().ScriptLoad(kind, *c.answer);
        ad->Load();
      }
      // Gives a scripted answer frames in which to arrive before the status is read.
      e.Step(2);
      EXPECT_EQ(ad->Status(), c.status);
      EXPECT_EQ(ad->IsLoaded(), c.loaded);
      EXPECT_EQ(ad->IsFailed(), c.failed);
      // The last row scripts a success and calls Load, yet no request goes out because requesting
      // is off.
      EXPECT_EQ(Requests().size() - before, c.answer && c.requestAds ? 1u : 0u) << "only a requestable ad asks the service";
      ad->Release();
    }
  }
}

TEST_F(AdsBaseTest, OnlyARequestWithoutTrackingAsksForNonPersonalisedAds) {
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    for (bool tracking : {true, false}) {
      SCOPED_TRACE(std::string(ads::AdKindName(kind)) + (tracking ? " with tracking" : " without tracking"));
      const size_t before = Requests().size();
      auto ad = MakeKind(kind);
      ad->IsRequestAds = true;
      ad->IsTrackingEnable = tracking;
      ad->Init();
      ad->Load();
      const auto requests = Requests();
      // An assertion rather than an expectation, since the lines below read the last request.
      ASSERT_EQ(requests.size(), before + 1);
      // With tracking the request carries no extras at all; without it, the single pair npa = 1.
      const ads::AdRequest::ExtraMap none, npa{{"npa", "1"}};
      EXPECT_EQ(requests.back().extras, tracking ? none : npa);
      EXPECT_EQ(requests.back().unitId, ad->AndroidAdUnitId()) << "every load uses the Android production unit";
      ad->Release();
    }
  }
}

TEST_F(AdsBaseTest, EachKindHasItsOwnFourIdentifiersInTheUnitIdForm) {
  AdsMobBanner banner;
  AdsMobInterstitial interstitial;
  AdsMobReward reward;
  std::vector<std::string> all;
  // The casts give the list one element type, which the loop needs in order to deduce it.
  for (const AdsBase* ad : {static_cast<const AdsBase*>(&banner), static_cast<const AdsBase*>(&interstitial),
                            static_cast<const AdsBase*>(&reward)}) {
    EXPECT_EQ(ad->AdUnitId(), ad->AndroidAdUnitId());
    for (const std::string& id : {ad->AndroidAdUnitId(), ad->AndroidAdUnitIdSample(), ad->IosAdUnitId(), ad->IosAdUnitIdSample()}) {
      // The form is an 11-character prefix, 16 digits, a slash and 10 digits: 11 + 16 + 1 + 10 =
      // 38.
      EXPECT_EQ(id.size(), 38u) << id;
      EXPECT_TRUE(AdsUnitIds::IsUnitId(id)) << id;
      all.push_back(id);
    }
  }
  // unique compares neighbours only, so equal identifiers have to be brought together first.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "twelve different identifiers";
}

TEST_F(AdsBaseTest, ASettingReplacesTheIdentifiersItGivesAndSkipsMalformedOnes) {
  AdsUnitIds table;
  const std::string interstitialSample = table.Interstitial().androidSample;
  std::string error;
  // False means that something was skipped, not that nothing was applied: the valid interstitial
  // value in the same setting takes effect.
  EXPECT_FALSE(table.Apply(nlohmann::json::parse(R"({
      "interstitial": {"android": "sim-app-ad-1111222233334444/5555666677"},
      "rewarded": {"ios": "sim-app-ad-12/34", "android": 7, "tv": "sim-app-ad-1111222233334444/5555666677"},
      "video": {}})"),
                           error));
  EXPECT_EQ(table.Interstitial().android, "sim-app-ad-1111222233334444/5555666677");
  EXPECT_EQ(table.Interstitial().androidSample, interstitialSample) << "what the setting does not name stays";
  EXPECT_EQ(table.Rewarded().ios, AdsUnitIds().Rewarded().ios) << "a malformed value is skipped";
  // Each skipped entry is named by its path, whether its value is malformed, of the wrong type, or
  // its platform or kind is unknown.
  for (const char* named : {"rewarded.ios", "rewarded.android", "rewarded.tv", "\"video\""}) {
    EXPECT_NE(error.find(named), std::string::npos) << error;
  }

  // The run's table is what a wrapper asks for.
  e->Singletons().Provide(std::make_shared<AdsUnitIds>(table));
  EXPECT_EQ(AdsMobInterstitial().AndroidAdUnitId(), "sim-app-ad-1111222233334444/5555666677");
}

TEST_F(AdsBaseTest, AnUnreadableSettingLeavesTheBuiltInTableAndSaysSo) {
  engine::LogCapture log;
  // Held in a string of its own because Configured receives a bare character pointer.
  const std::string missing = (e.DataDir() / "no-such-units.json").string();
  const AdsUnitIds table = AdsUnitIds::Configured(missing.c_str());
  EXPECT_EQ(table.Banner().android, AdsUnitIds().Banner().android);
  EXPECT_EQ(log.Count(missing), 1) << "the file is named in the warning";
  // A null path means that no setting was given, and the built-in table results.
  EXPECT_EQ(AdsUnitIds::Configured(nullptr).Rewarded().android, AdsUnitIds().Rewarded().android);
}

// Nothing at the path throws out of the start-up or waits: a pipe, a folder, a file whose
// read fails (a read of /proc/self/mem at its start fails with EIO) or one far too large.
TEST_F(AdsBaseTest, WhatCannotBeReadAsATableIsAWarningAndTheBuiltInTable) {
  namespace fs = std::filesystem;
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang the test.
  const fs::path pipe = e.DataDir() / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path folder = e.DataDir() / "folder.json";
  fs::create_directory(folder);
  const fs::path failing = e.DataDir() / "failing.json";
  fs::create_symlink("/proc/self/mem", failing);
  const fs::path large = e.DataDir() / "large.json";
  // The filler alone is MaxFileSize long, so the JSON around it takes the file past the limit.
  std::ofstream(large) << "{\"banner\":{\"android\":\"" << std::string(AdsUnitIds::MaxFileSize, 'x') << "\"}}";
  for (const fs::path& path : {pipe, folder, failing, large}) {
    SCOPED_TRACE(path.filename().string());
    // A new capture for each path, so the counts below belong to that path alone.
    engine::LogCapture log;
    AdsUnitIds table;
    ASSERT_NO_THROW(table = AdsUnitIds::Configured(path.c_str()));
    EXPECT_EQ(table.Banner().android, AdsUnitIds().Banner().android);
    EXPECT_EQ(log.Count("the built-in identifiers stay"), 1);
    // An unusable setting is a warning and must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
