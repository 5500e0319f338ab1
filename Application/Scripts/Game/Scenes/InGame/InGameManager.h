#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Application/Scripts/Game/Scenes/InGame/GameInfo.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/InGameMain.h"
#include "Application/Scripts/Game/Scenes/InGame/UI/InGameUI.h"
#include "Application/Scripts/System/Scenes/ManagerBase.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"

class AdsMobInterstitial;

namespace Scripts::Game::Scenes::InGame {

// One visit of the game screen: the grid made once, a first game behind the cover, replays
// behind an interstitial, the angry finish and the way back to the title behind another.
// Every tap, animation end and ad close is turned into the next step here, on the main loop.
class InGameManager : public ManagerBase {
  ENGINE_COMPONENT(InGameManager)

 public:
  void In(std::function<void()> action) override;
  void Out(std::function<void()> action) override;
  void InBack(std::function<void()> action) override;
  void OutBack(std::function<void()> action) override;
  engine::Routine OnAwake() override;
  // Lets go of the interstitial; nothing it still reports reaches the screen.
  void OnUnLoad();

  Main::InGameMain* InGameMain() const { return inGameMain.Get(); }
  UI::InGameUI* InGameUi() const { return inGameUi.Get(); }
  InGame::GameInfo* GameInfo() const { return gameInfo.get(); }
  const std::shared_ptr<::AdsMobInterstitial>& Interstitial() const { return adsMobInterstitial; }

  void GameFirstTimeStart();
  // A tap on a cell that is disabled, or outside a running game, does nothing.
  void TouchNodeOjisan(Main::Node* node);
  void GameFinish();
  void SetButtonReview();
  // Replay and Top act only on a finished game, so a pending ad is never asked for twice.
  void GameRePlay();
  void GameEnd();
  // What the interstitial's close does; any thread may run it.
  void OnAdsClose();
  void AdsClose();

 protected:
  void Update() override;

 private:
  using CloseFlag = std::shared_ptr<std::atomic<bool>>;

  void CreateAdsMobstitial();
  void CreateNodeOjisan();
  void Init();
  void SetNodeOjisans();
  void SetUpBigOjisan();
  void OffBigOjisan();
  void InBigOjisan();
  // The voice of the finish; its end stops the face routine it was started with.
  void VoicePlay(engine::RoutineRef face);
  void ChangeSerif(const std::string& text);
  void EnableResultButtons(bool flag);
  void GameRePlayAdsCloseDel();
  void GameEndAdsCloseDel();
  // Shows the interstitial; its close only raises the flag, which Update consumes.
  void ShowAds(std::function<void()> closeDel);

  engine::Ref<Main::InGameMain> inGameMain;
  engine::Ref<UI::InGameUI> inGameUi;
  engine::RoutineRef changeFace;
  std::shared_ptr<::AdsMobInterstitial> adsMobInterstitial;
  std::unique_ptr<InGame::GameInfo> gameInfo;
  // Shared with the close action, which the ads service may run after the screen is gone.
  const CloseFlag isAdsClose = std::make_shared<std::atomic<bool>>(false);
  std::function<void()> adsCloseDel;
  uint64_t adsShowFrame = 0;
};

}  // namespace Scripts::Game::Scenes::InGame
