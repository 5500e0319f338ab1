#pragma once

#include "Platform/Ads/AdPresenter.h"
#include "Platform/Engine/MainThreadQueue.h"

namespace ads {

// The presenter the service starts with: nothing is drawn, and the ad closes by itself after
// a number of frames, a rewarded one with its reward earned. The queue must outlive it.
class AutoClosePresenter : public AdPresenter {
 public:
  AutoClosePresenter(engine::MainThreadQueue& mainLoop, int frames) : mainLoop_(mainLoop), frames_(frames) {}

  void Present(const AdPresentation& presentation, Done done) override;

 private:
  engine::MainThreadQueue& mainLoop_;
  int frames_;
};

}  // namespace ads
