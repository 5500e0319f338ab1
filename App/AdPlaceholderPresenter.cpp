/*
 * Passes full-screen ads on to the placeholder screen, and builds the persistent canvas that
 * carries that screen and the banner strip.
 */
#include "App/AdPlaceholderPresenter.h"

#include <memory>

#include "App/AdBannerStrip.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"

namespace {

// Above the game's own canvases, the loading overlays included.
constexpr int kSortingOrder = 1000;

}  // namespace

void AdPlaceholderPresenter::Present(const ads::AdPresentation& presentation, Done done) {
  if (AdPlaceholderScreen* screen = screen_.Get()) {
    screen->Present(presentation, std::move(done));
  } else if (done) {
    // The false is what an unrewarded ad reports on closing, so a missing screen grants no reward.
    done(false);
  }
}

void AdPlaceholderPresenter::Install(engine::Engine& engine, ads::AdsService& service, const AdPlaceholderWords& words) {
  engine::Object* root = engine.CreateObject("AdsPlaceholder");
  engine.MarkPersistent(root);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({640, 1136});
  // Matching 0 scales by width alone: a 1280-wide screen gets 2 pixels a unit at any height. The
  // banner strip's units per dp count on this 640-wide layout.
  scaler->SetMatchWidthOrHeight(0);
  root->AddComponent<engine::GraphicRaycaster>();
  root->AddComponent<AdBannerStrip>()->SetWords(words);
  auto* screen = root->AddComponent<AdPlaceholderScreen>();
  screen->SetWords(words);
  service.SetPresenter(std::make_unique<AdPlaceholderPresenter>(screen));
}
