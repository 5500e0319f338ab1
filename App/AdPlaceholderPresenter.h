#pragma once

#include "App/AdPlaceholderScreen.h"
#include "Platform/Ads/AdPresenter.h"
#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Ref.h"

// Puts the ads service's full-screen ads on the placeholder screen. With the screen gone the
// ad closes at once, so no show waits for a click that cannot come.
class AdPlaceholderPresenter : public ads::AdPresenter {
 public:
  explicit AdPlaceholderPresenter(engine::Ref<AdPlaceholderScreen> screen) : screen_(std::move(screen)) {}

  void Present(const ads::AdPresentation& presentation, Done done) override;

  // A persistent canvas over every screen with the placeholder screen and the banner strip,
  // speaking in words, and the service's presenter set to this one.
  static void Install(engine::Engine& engine, ads::AdsService& service,
                      const AdPlaceholderWords& words = AdPlaceholderWords::For("en"));

 private:
  engine::Ref<AdPlaceholderScreen> screen_;
};
