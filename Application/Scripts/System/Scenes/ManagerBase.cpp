/*
 * Carries out the steps the screen managers share. The ad dialog's path is kept in the engine's
 * singleton registry, so SetAdsDialog must run before createAdsDialog can make anything.
 * AdsMobShow picks the common LoadingAds overlay and hands over to AdsMobShowBehind, which waits
 * for the load to settle and then shows the ad or runs the close action itself.
 */
#include "Application/Scripts/System/Scenes/ManagerBase.h"

#include "Application/Scripts/System/App/IAppSceneCommon.h"
#include "Application/Scripts/System/App/IPrefabLoader.h"
#include "Application/Scripts/System/Registered.h"
#include "Application/Scripts/System/Scenes/IAdsBanner.h"
#include "Platform/Engine/Log.h"

namespace {

struct AdsDialog {
  std::string path;
};

}  // namespace

engine::Routine ManagerBase::OnAwake() { co_await engine::NextFrame{}; }

void ManagerBase::BackButtonAction(Action action_) {
  // Calls a copy, so an action that replaces or clears backButtonAction does not destroy the
  // function while it runs.
  if (auto back = backButtonAction) back(std::move(action_));
}

void ManagerBase::SetAdsDialog(std::string path_) {
  engine::Engine::Current().Singletons().Shared<AdsDialog>().path = std::move(path_);
}

engine::Object* ManagerBase::createAdsDialog(engine::Object* parent_) {
  const AdsDialog* dialog = engine::Engine::Current().Singletons().Find<AdsDialog>();
  IPrefabLoader* loader = Registered<IPrefabLoader>::Get();
  return dialog && loader ? loader->CreatePrefab(dialog->path, parent_) : nullptr;
}

void ManagerBase::noAdsDialog() {
  const AdsDialog* dialog = engine::Engine::Current().Singletons().Find<AdsDialog>();
  engine::Log::Error("CreateDialog: no dialog from the template " + (dialog ? dialog->path : std::string("(none named)")));
}

engine::Routine ManagerBase::AdsMobShow(std::shared_ptr<IFullScreenAd> adsBase_, Action onClose_) {
  IAppSceneCommon* common = Registered<IAppSceneCommon>::Get();
  return AdsMobShowBehind(common ? common->LoadingAds() : nullptr, std::move(adsBase_), std::move(onClose_));
}

engine::Routine ManagerBase::AdsMobShowBehind(engine::Ref<ILoadingOverlay> overlay_, std::shared_ptr<IFullScreenAd> adsBase_,
                                              Action onClose_) {
  if (!adsBase_) {
    if (onClose_) onClose_();
    co_return;
  }
  // Copied, not moved, because the failure branch below still needs onClose_.
  adsBase_->SetOnClose(onClose_);
  if (ILoadingOverlay* overlay = overlay_.Get()) overlay->Play();
  if (IAdsBanner* banner = Registered<IAdsBanner>::Get()) banner->AdsMobBannerHide();
  // No time limit of its own: the service reports every load as loaded or failed.
  while (!adsBase_->IsLoaded() && !adsBase_->IsFailed()) co_await engine::NextFrame{};
  // Resolved again through the Ref, since the overlay may have gone during the frames waited.
  if (ILoadingOverlay* overlay = overlay_.Get()) overlay->Stop();
  if (adsBase_->IsFailed()) {
    if (onClose_) onClose_();
  } else {
    adsBase_->Show();
  }
}
