/*
 * Checks the consent step that comes before ad requests: an update, then a form if one is
 * required, and in the end whether ads may be requested. Answers are scripted in advance or fall
 * back to the settings, and status and permission stay as they were until an answer arrives.
 * Handlers note their outcome, so an expected event reads as frame number, step and result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tests/Platform/Ads/AdsFixture.h"

namespace {

using ads::ConsentFormAnswer;
using ads::ConsentModule;
using ads::ConsentUpdateAnswer;
using ads::FormError;
using Status = ads::ConsentModule::Status;
using Events = std::vector<std::string>;

class ConsentModuleTest : public ads_test::AdsFixture {
 protected:
  // The label is captured by value because the handler can run frames after the caller's string is
  // gone.
  ConsentModule::Done NoteAs(const std::string& what) {
    return [this, what](std::optional<FormError> e) { Note(what + (e ? " error " + e->message : " ok")); };
  }
  // The consent step as the game runs it: update, then the form if required.
  void RunConsentStep() {
    service->Consent().Update({}, [this](std::optional<FormError> e) {
      Note(e ? "update error " + e->message : "update ok");
      // The form is asked for from inside the update's answer, so its own answer falls one frame
      // later: update in frame 1, form in frame 2. After an error no form is asked for, and the
      // step ends with one event.
      if (!e) service->Consent().LoadAndShowFormIfRequired(NoteAs("form"));
    });
  }
};

TEST_F(ConsentModuleTest, TheConsentStepEndsInWhetherAdsMayBeRequested) {
  struct Case {
    const char* name;
    ConsentUpdateAnswer update;
    std::optional<ConsentFormAnswer> form;
    Events events;
    int formsShown;
    Status status;
    bool canRequestAds;
  };
  // Status and permission are separate results: NoForm(false) ends as NotRequired and
  // Answered(false) as Obtained, both without permission. The form call answers ok even when no
  // form is needed, with formsShown at 0; a form closed with an error still counts as shown and
  // leaves the status Required.
  const Case cases[] = {
      {"no form needed", ConsentUpdateAnswer::NoForm(), std::nullopt, {"1 update ok", "2 form ok"}, 0, Status::NotRequired, true},
      {"update fails", ConsentUpdateAnswer::Error({2, "offline"}), std::nullopt, {"1 update error offline"}, 0,
       Status::Unknown, false},
      {"form required and answered", ConsentUpdateAnswer::FormRequired(), ConsentFormAnswer::Answered(), {"1 update ok", "2 form ok"}, 1,
       Status::Obtained, true},
      {"form closed with an error", ConsentUpdateAnswer::FormRequired(), ConsentFormAnswer::Error({1, "dismissed"}),
       {"1 update ok", "2 form error dismissed"}, 1, Status::Required, false},
      {"no form, but ads may not be requested", ConsentUpdateAnswer::NoForm(false), std::nullopt,
       {"1 update ok", "2 form ok"}, 0, Status::NotRequired, false},
      {"form answered, but ads may not be requested", ConsentUpdateAnswer::FormRequired(),
       ConsentFormAnswer::Answered(false), {"1 update ok", "2 form ok"}, 1, Status::Obtained, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset({});
    service->Consent().ScriptUpdate(c.update);
    if (c.form) service->Consent().ScriptForm(*c.form);
    RunConsentStep();
    EXPECT_EQ(service->Consent().GetStatus(), Status::Unknown) << "nothing changes before the answer";
    Frame(3);
    EXPECT_EQ(Noted(), c.events);
    EXPECT_EQ(service->Consent().FormsShown(), c.formsShown);
    EXPECT_EQ(service->Consent().GetStatus(), c.status);
    EXPECT_EQ(service->Consent().CanRequestAds(), c.canRequestAds);
  }
}

TEST_F(ConsentModuleTest, UpdatesAreLoggedWithTheirParametersAndAnsweredInOrder) {
  service->Consent().ScriptUpdate(ConsentUpdateAnswer::Error({2, "offline"}).At(ads::Timing::OnCallerStack()));
  service->Consent().ScriptUpdate(ConsentUpdateAnswer::NoForm().At(ads::Timing::OnMainLoop(2)));
  service->Consent().Update({.tagForUnderAgeOfConsent = false}, NoteAs("first"));
  service->Consent().Update({.tagForUnderAgeOfConsent = true}, NoteAs("second"));
  service->Consent().Update({}, NoteAs("third"));  // unscripted: the settings' next frame
  Frame(2);
  // Answers come in the order they fall due, not in the order asked: the third update overtakes
  // the second, which waits two frames.
  EXPECT_EQ(Noted(), (Events{"0 first error offline", "1 third ok", "2 second ok"}));
  const auto updates = service->Consent().Updates();
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_FALSE(updates[0].tagForUnderAgeOfConsent);
  EXPECT_TRUE(updates[1].tagForUnderAgeOfConsent);
}

TEST_F(ConsentModuleTest, AnUpdateThatIsNeverAnsweredLeavesTheStateAlone) {
  // NoForm() would allow ad requests if it arrived; withheld, it changes neither status nor
  // permission.
  service->Consent().ScriptUpdate(ConsentUpdateAnswer::NoForm().At(ads::Timing::Never()));
  service->Consent().Update({}, NoteAs("update"));
  Frame(10);
  EXPECT_TRUE(Noted().empty());
  EXPECT_EQ(service->Consent().GetStatus(), Status::Unknown);
  EXPECT_FALSE(service->Consent().CanRequestAds());
}

TEST_F(ConsentModuleTest, AnAnswerDueAfterTheServiceIsGoneIsDropped) {
  service->Consent().Update({}, NoteAs("update"));
  service.reset();
  // The queue belongs to the fixture and outlives the service, so it can still be drained after
  // the reset.
  Frame(2);
  EXPECT_TRUE(Noted().empty());
}

}  // namespace
