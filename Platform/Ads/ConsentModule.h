#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Ads/ConsentFormAnswer.h"
#include "Platform/Ads/ConsentRequestParameters.h"
#include "Platform/Ads/ConsentUpdateAnswer.h"
#include "Platform/Ads/FormError.h"

namespace ads {

class AdsCore;

// The ads service's consent module. An update asks whether a consent form is required and
// whether ads may be requested; the state changes when its answer arrives, just before the
// completion runs. Every operation may be called from any thread.
class ConsentModule {
 public:
  enum class Status { Unknown, Required, NotRequired, Obtained };
  // No error, or the error.
  using Done = std::function<void(std::optional<FormError>)>;

  explicit ConsentModule(std::weak_ptr<AdsCore> core) : core_(std::move(core)) {}

  void Update(const ConsentRequestParameters& parameters, Done done);
  // With a form required it is shown and the player's answer comes back; without one the
  // answer is no error, with the settings' timing.
  void LoadAndShowFormIfRequired(Done done);
  bool CanRequestAds() const;
  Status GetStatus() const;

  // Scripts, taken in order: one per update, one per form that had to be shown.
  void ScriptUpdate(ConsentUpdateAnswer answer);
  void ScriptForm(ConsentFormAnswer answer);

  // The log.
  std::vector<ConsentRequestParameters> Updates() const;
  int FormsShown() const;

 private:
  std::weak_ptr<AdsCore> core_;
};

}  // namespace ads
