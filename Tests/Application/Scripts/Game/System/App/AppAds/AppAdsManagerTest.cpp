/*
 * Follows an ads manager from its question for consent to the start of the ads service and the ads
 * it then makes. A manager asks on its first frame; the answer to the update leads to the form
 * step, and only an agreement there sets IsRequestAds() and initialises the service. The first
 * manager becomes the singleton and moves to the persistent scene, while later ones run a consent
 * step of their own without changing its flags. The tests script the consent module's answers and
 * count frames, and the last two let it answer from a worker thread.
 */
#include "Application/Scripts/Game/System/App/AppAdsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using ads::AdKind;
using ads::ConsentFormAnswer;
using ads::ConsentUpdateAnswer;
using ads::Timing;
using Events = std::vector<std::string>;

// The timing decides where the service's answers arrive: by default on the main loop, where a test
// can count frames, or on a worker thread.
testing_support::TestEngine::Options Stage(Timing timing = Timing::OnMainLoop()) {
  testing_support::TestEngine::Options options;
  options.content = testing_support::RepoPath("Tests/Application/Scripts/Game/System/App/AppAds/Content");
  options.ads.timing = timing;
  return options;
}

class AppAdsManagerTest : public ::testing::Test {
 protected:
  // The default argument lets the test framework construct the fixture, while the worker fixture
  // passes its own timing. EXPECT is used because the ASSERT macros return from the function,
  // which a constructor does not allow.
  explicit AppAdsManagerTest(Timing timing = Timing::OnMainLoop()) : e(Stage(timing)) { EXPECT_TRUE(e->LoadScene("Stage")); }

  ads::AdsService& Service() { return e.Ads(); }
  ads::ConsentModule& Consent() { return Service().Consent(); }
  // A new "Statics" object with a manager in the active scene, as each title entry makes one.
  AppAdsManager* Enter() { return e->CreateObject("Statics")->AddComponent<AppAdsManager>(); }
  // Steps frames, noting when the manager's flags and the service's log change.
  void Watch(const AppAdsManager* manager, int frames) {
    // The reference turns empty if the manager is destroyed during a step, so its flags then read
    // as false instead of being read from a dead object.
    engine::Ref<const AppAdsManager> m = manager;
    for (int i = 0; i < frames; ++i) {
      // State is copied before the step and compared after it. Changes within one frame are noted
      // in the fixed order of the checks below, so that order says nothing about which came first.
      const bool tracking = m && m->IsTrackingEnable(), request = m && m->IsRequestAds();
      const int forms = Consent().FormsShown(), inits = Service().InitializeCount();
      const size_t updates = Consent().Updates().size();
      e.Step();
      if (Consent().Updates().size() != updates) Note("consent update");
      if (Consent().FormsShown() != forms) Note("form shown");
      if (m && m->IsTrackingEnable() != tracking) Note(m->IsTrackingEnable() ? "tracking on" : "tracking off");
      if (m && m->IsRequestAds() != request) Note(m->IsRequestAds() ? "ads allowed" : "ads barred");
      if (Service().InitializeCount() != inits) Note("service initialised");
    }
  }
  void Note(const std::string& what) { e.Events().Add(what); }
  // Each entry starts with the number of the frame it was noted in, as in "1 consent update".
  const Events& Noted() { return e.Events().Events(); }

  testing_support::TestEngine e;
};

TEST_F(AppAdsManagerTest, TheFirstManagerAsksForConsentOnItsFirstFrameAndStartsTheService) {
  AppAdsManager* manager = Enter();
  EXPECT_EQ(AppAdsManager::Instance(), manager);
  EXPECT_FALSE(manager->IsTrackingEnable());
  Watch(manager, 4);
  // Tracking is switched on in the frame of the question, before any answer. The answer arrives in
  // frame 2 and the form step finishes in frame 3, where the permission and the start of the
  // service fall together.
  EXPECT_EQ(Noted(), (Events{"1 consent update", "1 tracking on", "3 ads allowed", "3 service initialised"}))
      << "the update's answer a frame later, the form step's another frame later";
  ASSERT_EQ(Consent().Updates().size(), 1u);
  EXPECT_FALSE(Consent().Updates()[0].tagForUnderAgeOfConsent);
  EXPECT_EQ(Consent().FormsShown(), 0);
  EXPECT_EQ(manager->Owner().GetScene(), &e->PersistentScene()) << "the singleton survives screen changes";
}

TEST_F(AppAdsManagerTest, AdsAreAllowedOnlyWhenTheUpdateAndTheFormAnswerWithoutErrorAndTheModuleAgrees) {
  struct Case {
    const char* name;
    ConsentUpdateAnswer update;
    std::optional<ConsentFormAnswer> form;
    bool allowed;
    int formsShown;
  };
  // A case without a form answer leaves the form unscripted. A failed update ends the step before
  // any form; a required form counts as shown even when it is refused or closed with an error.
  const Case cases[] = {
      {"no form needed", ConsentUpdateAnswer::NoForm(), std::nullopt, true, 0},
      {"the module says no", ConsentUpdateAnswer::NoForm(false), std::nullopt, false, 0},
      {"the update fails", ConsentUpdateAnswer::Error({3, "offline"}), std::nullopt, false, 0},
      {"form required and agreed", ConsentUpdateAnswer::FormRequired(), ConsentFormAnswer::Answered(), true, 1},
      {"form required and refused", ConsentUpdateAnswer::FormRequired(), ConsentFormAnswer::Answered(false), false, 1},
      {"form closed with an error", ConsentUpdateAnswer::FormRequired(), ConsentFormAnswer::Error({5, "dismissed"}), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own engine, so the singleton, the consent module and the service's counter
    // start from nothing.
    testing_support::TestEngine run(Stage());
    ASSERT_TRUE(run->LoadScene("Stage"));
    run.Ads().Consent().ScriptUpdate(c.update);
    if (c.form) run.Ads().Consent().ScriptForm(*c.form);
    auto* manager = run->CreateObject("Statics")->AddComponent<AppAdsManager>();
    // More than the three frames an undelayed consent step takes, so a permission still missing is
    // a refusal and not a late answer.
    run.Step(6);
    EXPECT_EQ(manager->IsRequestAds(), c.allowed);
    EXPECT_EQ(run.Ads().InitializeCount(), c.allowed ? 1 : 0);
    EXPECT_EQ(run.Ads().Consent().FormsShown(), c.formsShown);
    EXPECT_TRUE(manager->IsTrackingEnable()) << "tracking is marked allowed whatever the answer";
  }
}

TEST_F(AppAdsManagerTest, AFailedFirstConsentKeepsEveryAdOffForTheRunThoughLaterEntriesStartTheService) {
  // The scripted answer serves the first question only; the later entry below gets the usual one.
  Consent().ScriptUpdate(ConsentUpdateAnswer::Error({3, "offline"}));
  AppAdsManager* singleton = Enter();
  e.Step(4);
  singleton->AdsMobBanner();
  auto interstitial = singleton->CreateAdsMobInterstitial();
  interstitial->Init();
  interstitial->Load();
  EXPECT_TRUE(interstitial->IsFailed()) << "failed at once: the screens skip their ads";

  // The next title entry, while the first screen is still there: its consent step succeeds.
  AppAdsManager* later = Enter();
  EXPECT_EQ(AppAdsManager::Instance(), singleton);
  Watch(later, 4);
  // Four frames have passed already, so the pattern 1, 1, 3, 3 of a first manager appears here as
  // 5, 5, 7, 7.
  EXPECT_EQ(Noted(), (Events{"5 consent update", "5 tracking on", "7 ads allowed", "7 service initialised"}));
  EXPECT_FALSE(singleton->IsRequestAds()) << "only the singleton's own step sets its flag";
  singleton->AdsMobBanner();
  auto reward = singleton->CreateAdsMobReward();
  reward->Init();
  // The service is running by now, but the wrapper carries the singleton's flag, which is still
  // false, so its load fails too.
  reward->Load();
  e.Step(3);
  EXPECT_TRUE(reward->IsFailed());
  EXPECT_TRUE(Service().Requests().empty()) << "no ad of any kind was asked for";
  // The banner object exists even without permission; it just never gets an ad.
  ASSERT_TRUE(Service().Banner());
  EXPECT_FALSE(Service().Banner()->loaded);
}

TEST_F(AppAdsManagerTest, ABannerMadeBeforeConsentAllowedAdsStaysEmptyUntilTheNextOneReplacesIt) {
  // Delays the answer, so the banner made after the first frame comes before the permission, which
  // is there by frame 7.
  Consent().ScriptUpdate(ConsentUpdateAnswer::NoForm().At(Timing::OnMainLoop(3)));
  AppAdsManager* manager = Enter();
  e.Step();
  manager->AdsMobBanner();
  e.Step(6);
  ASSERT_TRUE(manager->IsRequestAds());
  // Showing an existing banner does not load it, so the permission alone cannot fill one made too
  // early.
  manager->AdsMobBannerShow();
  EXPECT_FALSE(Service().Banner()->loaded);
  EXPECT_TRUE(Service().Requests().empty());

  // Asking for a banner again replaces the empty one, and this time the request goes out.
  manager->AdsMobBanner();
  e.Step();
  const auto strip = Service().Banner();
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->loaded);
  EXPECT_EQ(strip->position, ads::AdPosition::Bottom);
  EXPECT_EQ(strip->size, ads::AdSize::PortraitAnchoredAdaptive(320));
  ASSERT_EQ(Service().Requests().size(), 1u);
  EXPECT_EQ(Service().Requests()[0].kind, AdKind::Banner);
  EXPECT_EQ(Service().Requests()[0].unitId, AdsMobBanner().AndroidAdUnitId());
  EXPECT_TRUE(Service().Requests()[0].extras.empty()) << "the singleton allows tracking: no \"npa\"";
  manager->AdsMobBannerHide();
  EXPECT_FALSE(Service().Banner()->visible);
  manager->AdsMobBannerShow();
  EXPECT_TRUE(Service().Banner()->visible);
}

TEST_F(AppAdsManagerTest, TheFactoriesStampTheSingletonsFlagsAndNoRequestAsksForNonPersonalisedAds) {
  AppAdsManager* manager = Enter();
  manager->AdsMobBannerShow();  // before any banner: nothing
  manager->AdsMobBannerHide();
  EXPECT_FALSE(Service().Banner());
  // Consent has to be finished first: the wrappers receive the manager's flags when they are made.
  e.Step(4);
  auto interstitial = manager->CreateAdsMobInterstitial();
  auto reward = manager->CreateAdsMobReward();
  // The casts give the two pointers one common type for the list. The wrappers stay owned by the
  // variables above.
  for (AdsBase* ad : {static_cast<AdsBase*>(interstitial.get()), static_cast<AdsBase*>(reward.get())}) {
    EXPECT_TRUE(ad->IsRequestAds);
    EXPECT_TRUE(ad->IsTrackingEnable);
    ad->Init();
    ad->Load();
  }
  EXPECT_NE(interstitial, manager->CreateAdsMobInterstitial()) << "a new wrapper each time; the caller owns it";
  const auto requests = Service().Requests();
  // The extra wrapper made for the comparison is never loaded, so only two requests exist.
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& r : requests) EXPECT_TRUE(r.extras.empty());
}

TEST_F(AppAdsManagerTest, AConsentAnswerAfterItsManagersSceneIsGoneStillStartsTheService) {
  Enter();
  e.Step(4);
  ASSERT_EQ(Service().InitializeCount(), 1);
  // A later entry's manager lives in the screen being left.
  Consent().ScriptUpdate(ConsentUpdateAnswer::NoForm().At(Timing::OnMainLoop(4)));
  e.Step();
  AppAdsManager* later = Enter();
  // Watches the manager without keeping it alive, so the test can ask about it after its scene is
  // gone.
  engine::Ref<AppAdsManager> held = later;
  EXPECT_EQ(later->Owner().GetScene()->Name(), "Stage");
  // The manager asks in this frame; its answer is then still on the way while the scenes change.
  e.Step();
  auto next = e->LoadSceneAsync("Next");
  e.StepUntil([&] { return next.IsDone(); });
  // The new scene becomes the active one before the old one is unloaded.
  e->SetActiveScene(e->GetScene("Next"));
  auto unload = e->UnloadSceneAsync("Stage");
  e.StepUntil([&] { return unload.IsDone(); });
  EXPECT_FALSE(held) << "the manager went with its scene";
  e.Step(6);
  // One start from the first manager and one from the destroyed one: the answer must do its work
  // without touching the manager that asked.
  EXPECT_EQ(Service().InitializeCount(), 2);
}

// The consent module answering on its own thread, racing the main loop's reads.
class AppAdsManagerWorkerTest : public AppAdsManagerTest {
 protected:
  AppAdsManagerWorkerTest() : AppAdsManagerTest(Timing::OnWorker()) {}
  // Steps until the condition becomes true, despite its name, and gives up with false after ten
  // seconds so that a lost answer fails the test instead of hanging it. The short sleep gives the
  // worker time to run between frames.
  template <class Pred>
  bool StepWhile(Pred done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      e.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
};

TEST_F(AppAdsManagerWorkerTest, TheConsentStepRunsOnTheWorkerAndTheMainLoopSeesItsFlag) {
  Consent().ScriptUpdate(ConsentUpdateAnswer::FormRequired());
  AppAdsManager* manager = Enter();
  ASSERT_TRUE(StepWhile([&] { return manager->IsRequestAds(); }));
  // Waited for separately, because the flag may be visible before the service has been started.
  EXPECT_TRUE(StepWhile([&] { return Service().InitializeCount() == 1; }));
  EXPECT_EQ(Consent().FormsShown(), 1);
  auto reward = manager->CreateAdsMobReward();
  EXPECT_TRUE(reward->IsRequestAds);
}

TEST_F(AppAdsManagerWorkerTest, AManagerDestroyedWhileItsAnswerIsOnTheWayLeavesTheAnswerNothingToBreak) {
  for (int round = 0; round < 20; ++round) {
    AppAdsManager* manager = Enter();
    e.Step();  // the consent step asks
    // Odd rounds wait from 20 to 380 microseconds and even ones not at all, so the destruction
    // meets the answer at different points of its way.
    if (round % 2) std::this_thread::sleep_for(std::chrono::microseconds(round * 20));
    e->DestroyImmediate(&manager->Owner());
  }
  // Each of the 20 answers must still start the service, although the manager that asked is gone.
  EXPECT_TRUE(StepWhile([&] { return Service().InitializeCount() == 20; }));
}

}  // namespace
