/*
 * Runs a banner through one service view: Init replaces the view and wires its reports to the
 * shared state, load makes a view if there is none, and Release destroys it. Show and Hide do
 * nothing without a view.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobBannerBase.h"

#include "Platform/Ads/AdsService.h"

AdsMobBannerBase::AdsMobBannerBase() : AdsMobBannerBase(ads::AdSize::SmartBanner(), ads::AdPosition::Top) {}

AdsMobBannerBase::AdsMobBannerBase(ads::AdSize size_) : AdsMobBannerBase(size_, ads::AdPosition::Top) {}

AdsMobBannerBase::AdsMobBannerBase(ads::AdPosition position_) : AdsMobBannerBase(ads::AdSize::SmartBanner(), position_) {}

AdsMobBannerBase::AdsMobBannerBase(ads::AdSize size_, ads::AdPosition position_) : Size(size_), Position(position_) {}

// Qualified because virtual dispatch in a destructor stops at this class anyway; the view has to
// go before the base is destroyed.
AdsMobBannerBase::~AdsMobBannerBase() { AdsMobBannerBase::Release(); }

void AdsMobBannerBase::Init() {
  Release();
  if (ads::AdsService* service = Service()) {
    _bannerView = service->CreateBanner(AndroidAdUnitId(), Size, Position);
    std::lock_guard lock(state_->gate);
    // Guarded after Release has moved the attached number on, so these handlers belong to the new
    // view and the old view's stay dead.
    _bannerView->SetOnLoaded(state_->Guard<>([](State& s) { s.Loaded(); }));
    _bannerView->SetOnLoadFailed(state_->Guard<const ads::AdError&>([](State& s, const ads::AdError&) { s.Failed(); }));
    // What the banner opened full screen was closed; no show of ours was pending.
    _bannerView->SetOnFullScreenContentClosed(state_->Guard<>([](State& s) { s.Hand(s.onClose); }));
  }
  state_->SetStatus(LoadStatus::None);
}

void AdsMobBannerBase::load(const ads::AdRequest& request_) {
  if (!_bannerView) Init();
  if (IsRequestAds && _bannerView) _bannerView->Load(request_);
}

void AdsMobBannerBase::Show() {
  if (IsRequestAds && _bannerView) _bannerView->Show();
}

void AdsMobBannerBase::Hide() {
  if (_bannerView) _bannerView->Hide();
}

void AdsMobBannerBase::Release() {
  std::lock_guard lock(state_->gate);
  state_->Detach();
  // The member is emptied first, so a second Release finds no view and destroys nothing twice.
  if (auto view = std::exchange(_bannerView, nullptr)) view->Destroy();
}
