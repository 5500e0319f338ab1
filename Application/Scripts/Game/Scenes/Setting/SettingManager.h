#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Application/Scripts/Game/Scenes/Setting/UI/NodeOjisan.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/SettingUI.h"
#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/Game/System/Data/OjisanData.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"
#include "Application/Scripts/System/Scenes/ManagerBase.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"

namespace Scripts::Game::Scenes::Setting {

// The collection screen: every listed character in his section and unlock state, the choice of
// the character for fixed-cast games, and unlocking an ad-locked one through the offer dialog
// and a rewarded ad. The record is saved at entry, on each unlock and on back.
class SettingManager : public ManagerBase {
  ENGINE_COMPONENT(SettingManager)

 public:
  // What the rewarded ad reports. The ads service may answer on a thread of its own, so the ad
  // holds these, never the manager; the per-frame step exchanges them on the main loop.
  struct AdsFlags {
    std::atomic<bool> isAdsClose{false};
    std::atomic<bool> isReward{false};
  };

  SettingManager();

  // Shows the list scrolled to its top.
  void In(std::function<void()> action) override;
  void Out(std::function<void()> action) override;
  void InBack(std::function<void()> action) override;
  void OutBack(std::function<void()> action) override;
  // Saves the cleared badge and builds the list hidden; In shows it.
  engine::Routine OnAwake() override;
  // Releases the current rewarded ad.
  void OnUnLoad();
  // Starts decoding the faces the list shows, every listed character's, for a change here.
  static void PrefetchFaces();

  void SetButtonBack();
  void DataSave();
  void CreateNode(const ::Game::System::Data::OjisanData& ojisanData);
  void SetNode(NodeOjisan& node);
  void SetReleaseOjisan(NodeOjisan& node);
  void SetOpenTypeCryCount(NodeOjisan& node, const ::Game::System::Data::OjisanData& ojisanData);
  void SetOpenTypeAdReward(NodeOjisan& node);
  void ChangeSelected(int32_t id);

  // The rewarded unlock.
  void CreateAdsMobReward();
  engine::Routine CreateDialogContinue(int32_t id);
  void OnAdsComplete();
  void OnAdsClose();
  void CanDialogClose();
  void AddReward(int32_t id);
  void LogEvent(int32_t id);

  SettingUI* SettingUi() const { return settingUi.Get(); }
  int32_t SelectedOjisan() const { return selectedOjisan; }
  const std::vector<engine::Ref<NodeOjisan>>& NodeOjisanList() const { return nodeOjisanList; }
  const std::shared_ptr<AdsMobReward>& AdsMobRewardAd() const { return adsMobReward; }
  UIDialogAds* UiDialogAds() const { return uiDialogAds.Get(); }

 protected:
  void Update() override { CanDialogClose(); }

 private:
  // The record the cache holds, looked up anew so a deleted record is never kept.
  static const Cache::Local::User& user();
  // Selecting a released node: the choice and the character's voice; nothing is saved.
  void Select(int32_t id);
  // The Yes of an opening for id, and the No; both do nothing while an ad is pending.
  void Yes(int32_t id);
  void No();
  // Takes over the dialog CreateDialog hands out.
  std::function<void(UIDialogAds*)> dialogTaker();

  // Nodes built in one frame; a longer list takes the frames after too.
  static constexpr size_t kNodesPerFrame = 120;

  engine::Ref<SettingUI> settingUi;
  // The pixels a card shows a face at, found with the first node (-1 when unknown).
  struct {
    int x = 0;
    int y = 0;
  } facePixels;
  int32_t selectedOjisan = 0;
  std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList;
  std::vector<engine::Ref<NodeOjisan>> nodeOjisanList;
  std::shared_ptr<AdsMobReward> adsMobReward;
  engine::Ref<UIDialogAds> uiDialogAds;
  const std::shared_ptr<AdsFlags> adsFlags = std::make_shared<AdsFlags>();
  // Set by Yes, cleared when its close is handled: while it is set an ad is pending.
  std::function<void()> adsCloseDel;
  int32_t rewardId = 0;
  // The first opening is making the dialog; a second tap then starts nothing.
  bool isDialogCreating = false;
};

}  // namespace Scripts::Game::Scenes::Setting
