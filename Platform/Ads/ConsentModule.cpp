/*
 * Passes consent calls to the core, which holds the status, scripts and logs. An update or form
 * takes its answer at the call and applies it on delivery, before the completion runs, so a
 * completion that asks CanRequestAds sees the new state. Once the core is gone, getters give empty
 * defaults and the other calls do nothing.
 */
#include "Platform/Ads/ConsentModule.h"

#include "Platform/Ads/AdsCore.h"

namespace ads {

void ConsentModule::Update(const ConsentRequestParameters& parameters, Done done) {
  auto core = core_.lock();
  if (!core) return;
  core->RecordConsentUpdate(parameters);
  ConsentUpdateAnswer answer = core->NextConsentUpdate();
  std::weak_ptr<AdsCore> weak = core;
  core->Deliver(answer.timing, [weak, answer, done = std::move(done)] {
    // The queued work holds the core weakly too; if it has gone, the completion is dropped.
    auto alive = weak.lock();
    if (!alive) return;
    alive->ApplyConsentUpdate(answer);
    if (done) done(answer.error);
  });
}

void ConsentModule::LoadAndShowFormIfRequired(Done done) {
  auto core = core_.lock();
  if (!core) return;
  // Decided by the status at the call: Unknown, NotRequired and Obtained bring no form, so an
  // update's answer must have arrived first.
  if (core->ConsentStatus() != Status::Required) {
    core->Deliver(std::nullopt, [done = std::move(done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  // Counted before the answer is known, so a form that ends in an error counts too.
  core->RecordFormShown();
  ConsentFormAnswer answer = core->NextConsentForm();
  std::weak_ptr<AdsCore> weak = core;
  core->Deliver(answer.timing, [weak, answer, done = std::move(done)] {
    auto alive = weak.lock();
    if (!alive) return;
    alive->ApplyConsentForm(answer);
    if (done) done(answer.error);
  });
}

bool ConsentModule::CanRequestAds() const {
  auto core = core_.lock();
  return core && core->CanRequestAds();
}

ConsentModule::Status ConsentModule::GetStatus() const {
  auto core = core_.lock();
  return core ? core->ConsentStatus() : Status::Unknown;
}

void ConsentModule::ScriptUpdate(ConsentUpdateAnswer answer) {
  if (auto core = core_.lock()) core->ScriptConsentUpdate(std::move(answer));
}

void ConsentModule::ScriptForm(ConsentFormAnswer answer) {
  if (auto core = core_.lock()) core->ScriptConsentForm(std::move(answer));
}

std::vector<ConsentRequestParameters> ConsentModule::Updates() const {
  auto core = core_.lock();
  return core ? core->ConsentUpdates() : std::vector<ConsentRequestParameters>{};
}

int ConsentModule::FormsShown() const {
  auto core = core_.lock();
  return core ? core->FormsShown() : 0;
}

}  // namespace ads
