/*
 * Holds the managers' shared routines for the back button, creating the ad dialog and showing an
 * ad. AdsMobShow picks the overlay and AdsMobShowBehind does the work: it covers the screen, waits
 * until the ad has loaded or failed, uncovers the screen and then shows the ad or reports the
 * close.
 */
#include "Application/Scripts/System/Scenes/ManagerBase.h"

#include <stdexcept>

#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"
#include "Platform/Engine/Log.h"

engine::Routine ManagerBase::OnAwake() { co_await engine::NextFrame{}; }

void ManagerBase::BackButtonAction(Action action_) {
  // Called through a copy, so an action that replaces backButtonAction while it runs does not
  // destroy itself.
  if (auto back = backButtonAction) back(std::move(action_));
}

engine::Routine ManagerBase::CreateDialog(std::function<void(UIDialogAds*)> finishDel_,
                                          engine::Ref<engine::Object> parent_) {
  if (!finishDel_) throw std::invalid_argument("CreateDialog needs the action that takes the dialog");
  auto* resources = AppResourceManager::Instance();
  engine::Object* made = resources ? resources->CreatePrefab(AppConst::Path::Prefab::Dialog::Ads, parent_.Get()) : nullptr;
  // Kept as a Ref because the dialog may be destroyed during the frame waited below; it is
  // resolved again afterwards.
  engine::Ref<UIDialogAds> dialog = made ? made->GetComponent<UIDialogAds>() : nullptr;
  co_await engine::NextFrame{};
  if (UIDialogAds* d = dialog.Get()) {
    finishDel_(d);
  } else {
    engine::Log::Error("CreateDialog: no dialog from the template " + std::string(AppConst::Path::Prefab::Dialog::Ads));
  }
}

engine::Routine ManagerBase::AdsMobShow(std::shared_ptr<AdsBase> adsBase_, Action onClose_) {
  AppSceneCommon* common = AppSceneCommon::Instance();
  return AdsMobShowBehind(common ? common->LoadingAds() : nullptr, std::move(adsBase_), std::move(onClose_));
}

engine::Routine ManagerBase::AdsMobShowBehind(engine::Ref<CommonLoading> overlay_, std::shared_ptr<AdsBase> adsBase_,
                                              Action onClose_) {
  if (!adsBase_) {
    // Having no ad counts as an ad closed at once, so the caller's flow goes on.
    if (onClose_) onClose_();
    co_return;
  }
  // Copied and not moved, because the failure branch at the end still needs onClose_.
  adsBase_->SetOnClose(onClose_);
  if (CommonLoading* overlay = overlay_.Get()) overlay->Play();
  if (AppAdsManager* ads = AppAdsManager::Instance()) ads->AdsMobBannerHide();
  // No time limit of its own: the service reports every load as loaded or failed.
  while (!adsBase_->IsLoaded() && !adsBase_->IsFailed()) co_await engine::NextFrame{};
  // Resolved anew after the wait, which can last many frames and outlive the overlay.
  if (CommonLoading* overlay = overlay_.Get()) overlay->Stop();
  if (adsBase_->IsFailed()) {
    // A failed ad is never shown, so the close action is run directly from here.
    if (onClose_) onClose_();
  } else {
    adsBase_->Show();
  }
}
