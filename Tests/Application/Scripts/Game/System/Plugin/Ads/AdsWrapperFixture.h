/*
 * Base for the ad wrapper tests: it owns an engine, hands out its scripted ads service, and turns
 * the four wrapper actions into notes on one timeline. Tests make a wrapper, script the service,
 * step the engine and compare Noted() with the expected list.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"
#include "Platform/Ads/AdsService.h"
#include "Tests/Support/TestEngine.h"

namespace ads_wrapper_test {

// A headless engine with its scripted ads service; wrappers made here note their actions on
// the timeline as "<frame> <action>".
class AdsWrapperFixture : public ::testing::Test {
 protected:
  AdsWrapperFixture() = default;
  explicit AdsWrapperFixture(testing_support::TestEngine::Options options) : e(std::move(options)) {}

  template <class Ads>
  std::shared_ptr<Ads> Make(bool requestAds = true, bool tracking = true) {
    auto ad = std::make_shared<Ads>();
    ad->IsRequestAds = requestAds;
    ad->IsTrackingEnable = tracking;
    Watch(*ad);
    return ad;
  }
  // The actions capture the fixture, so a watched wrapper must not report after the test has
  // ended.
  void Watch(AdsBase& ad) {
    ad.SetOnLoaded([this] { Note("loaded"); });
    ad.SetOnFailed([this](int32_t code) { Note("failed " + std::to_string(code)); });
    ad.SetOnClose([this] { Note("close"); });
    ad.SetOnComplete([this] { Note("complete"); });
  }
  void Note(const std::string& what) { e.Events().Add(what); }
  const std::vector<std::string>& Noted() { return e.Events().Events(); }
  ads::AdsService& Service() { return e.Ads(); }
  // Returned by value: a snapshot that later loads do not change.
  std::vector<ads::AdsService::RequestRecord> Requests() { return Service().Requests(); }

  testing_support::TestEngine e;
};

}  // namespace ads_wrapper_test
