/*
 * Drives the game screen from taps, animation ends and ad closes. OnAwake builds the panels and
 * cells once; Init then sets up each game by letting GameInfo draw it and putting the pictures and
 * the hit mark on the cells. Once the cover is out the cells can be tapped, the hit cell leads to
 * GameFinish, and the result buttons go on to a replay or the title after an interstitial.
 * GameInfo's status decides which taps count, and an ad close takes effect only through a flag
 * that Update reads.
 */
#include "Application/Scripts/Game/Scenes/InGame/InGameManager.h"

#include <any>
#include <vector>

#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/Utility/URL.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Engine.h"

namespace Scripts::Game::Scenes::InGame {

using InGameStatus = AppConst::InGameStatus;
using Main::Node;

namespace {

::CtrlHeader* Header() {
  // Null when the common scene or its main part is absent, so callers have to check the result.
  auto* common = AppSceneCommon::Instance();
  return common && common->Main() ? common->Main()->CtrlHeader() : nullptr;
}

AppFirebaseManager* Firebase() { return AppFirebaseManager::Instance(); }

// The fallback is a default-constructed list rather than null, because callers dereference the
// result without a check.
std::shared_ptr<const ::Game::System::Data::StringDataList> Strings() {
  auto* localize = AppLocalizeManager::Required();
  return localize ? localize->StringDataList() : std::make_shared<::Game::System::Data::StringDataList>();
}

}  // namespace

void InGameManager::In(std::function<void()>) {
  if (auto* ads = AppAdsManager::Required()) ads->AdsMobBannerShow();
}

void InGameManager::Out(std::function<void()>) {}
void InGameManager::InBack(std::function<void()>) {}
void InGameManager::OutBack(std::function<void()>) {}

engine::Routine InGameManager::OnAwake() {
  // Made first, because the scene argument sets its cast mode and the cell grid needs its side,
  // both before Init draws the first game.
  gameInfo = std::make_unique<InGame::GameInfo>();
  // The title always sends a boolean; anything else plays the fixed cast.
  if (const OptionalSceneArgs& args = Args()) {
    if (auto it = args->find(std::string(AppConst::SceneArgsName::Rand)); it != args->end()) {
      if (const bool* rand = std::any_cast<bool>(&it->second)) gameInfo->SetIsRandSetOjisan(*rand);
    }
  }
  if (::CtrlHeader* header = Header()) {
    header->SetActive(true);
    header->ButtonBack().SetActive(false);
  }

  auto* resources = AppResourceManager::Required();
  engine::Object* main = resources ? resources->CreatePrefab(AppConst::Path::Prefab::InGame::Main, CanvasMain()) : nullptr;
  engine::Object* ui = resources ? resources->CreatePrefab(AppConst::Path::Prefab::InGame::Ui, CanvasUI()) : nullptr;
  inGameMain = main ? main->GetComponent<Main::InGameMain>() : nullptr;
  inGameUi = ui ? ui->GetComponent<UI::InGameUI>() : nullptr;
  Main::InGameMain& panel = *inGameMain;
  UI::CtrlButton& buttons = inGameUi->CtrlButton();

  // The listeners hold a Ref rather than this, so a press that arrives after the manager is gone
  // finds null and does nothing.
  engine::Ref<InGameManager> self = this;
  Main::ButtonCover& cover = panel.CtrlBox().ButtonCover();
  cover.SetActive(true);
  cover.AddListener([self] {
    if (InGameManager* m = self.Get()) m->GameFirstTimeStart();
  });
  buttons.ButtonTop().AddListener([self] {
    if (InGameManager* m = self.Get()) m->GameEnd();
  });
  buttons.ButtonReplay().AddListener([self] {
    if (InGameManager* m = self.Get()) m->GameRePlay();
  });
  buttons.ButtonReview().AddListener([self] {
    if (InGameManager* m = self.Get()) m->SetButtonReview();
  });

  const auto strings = Strings();
  buttons.ButtonTop().SetText(strings->inGame.top);
  buttons.ButtonReplay().SetText(strings->inGame.replay);
  buttons.ButtonReview().SetText(strings->inGame.review);
  buttons.ButtonTop().UpdateScale();
  buttons.ButtonReplay().UpdateScale();
  buttons.ButtonReview().UpdateScale();

  CreateAdsMobstitial();
  // The cells have to exist before Init, which walks them to set their pictures and the hit mark.
  // Init also sets the status to Start, but the cells stay disabled until the cover is out.
  CreateNodeOjisan();
  ChangeSerif(strings->inGame.touchCover);
  Init();
  co_await engine::NextFrame{};
}

void InGameManager::OnUnLoad() {
  if (adsMobInterstitial) adsMobInterstitial->Release();
}

// Loads the ad ahead of the moment ShowAds needs it. Without an ads manager the pointer is null,
// and ShowAds passes that null on.
void InGameManager::CreateAdsMobstitial() {
  auto* ads = AppAdsManager::Required();
  adsMobInterstitial = ads ? ads->CreateAdsMobInterstitial() : nullptr;
  if (!adsMobInterstitial) return;
  adsMobInterstitial->Init();
  adsMobInterstitial->Load();
}

void InGameManager::CreateNodeOjisan() {
  Main::CtrlNodes& grid = inGameMain->CtrlBox().CtrlNodes();
  const int32_t g = gameInfo->GridSize();
  if (engine::GridLayoutGroup* layout = grid.CellLayout()) {
    // Integer division first: the layout's numbers drop the fraction.
    layout->SetSpacing({0.0f, static_cast<float>(-75 / g)});
    // A side of 4 gives cells of 150 by 195 and, in the call above, a spacing of -18 rather than
    // -18.75.
    layout->SetCellSize({static_cast<float>(600 / g), static_cast<float>(780 / g)});
    layout->SetConstraintCount(g);
  }
  auto* resources = AppResourceManager::Required();
  engine::Ref<InGameManager> self = this;
  for (int32_t i = 0; i < g * g; ++i) {
    engine::Object* made = resources ? resources->CreatePrefab(AppConst::Path::Prefab::InGame::NodeOjisan, nullptr) : nullptr;
    Node* node = made ? made->GetComponent<Node>() : nullptr;
    if (!node) continue;
    // A stable name, so a script can tap cell i by its path.
    made->SetName("Node" + std::to_string(i));
    node->Init();
    node->SetTouchAction([self](Node* tapped) {
      if (InGameManager* m = self.Get()) m->TouchNodeOjisan(tapped);
    });
    grid.SetChild(node);
    // New cells start disabled; in the first game the end of the cover's animation enables them.
    grid.EnableButtonOjisan(node, false);
  }
}

// Runs for the first game and again for each replay. The draws come first, because the cell
// pictures, the hit mark and the big figure are all read from them.
void InGameManager::Init() {
  gameInfo->Init();
  EnableResultButtons(false);
  inGameUi->CtrlButton().OnMoveOut(nullptr);
  (void)GetEngine().ReleaseUnusedAssets();
  SetNodeOjisans();
  SetUpBigOjisan();
  OffBigOjisan();
}

void InGameManager::SetNodeOjisans() {
  const auto& nodes = inGameMain->CtrlBox().CtrlNodes().Nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    Node* node = nodes[i].Get();
    if (!node) continue;
    const auto index = static_cast<int32_t>(i);
    node->ButtonOjisan().SetImage(AppResourceManager::LoadResource<engine::Sprite>(gameInfo->GetNodeImagePath(index)));
    // Set on each cell, true or false, because the same nodes serve every game and would otherwise
    // keep the hit mark of the game before.
    node->SetIsHit(index == gameInfo->HitIndex());
  }
}

// The sprites are loaded while the game is set up, so the finish only has to show them. One
// GetHumanBase result supplies both the number of pictures and the time for each.
void InGameManager::SetUpBigOjisan() {
  const ::Game::System::Data::HumanBase& human = gameInfo->GetHumanBase();
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (size_t i = 0; i < human.imageAngry.size(); ++i) {
    sprites.push_back(AppResourceManager::LoadResource<engine::Sprite>(gameInfo->GetPathImageAngry(static_cast<int32_t>(i))));
  }
  inGameMain->CtrlBigOjisan().Init(std::move(sprites), human.animationTime);
}

void InGameManager::OffBigOjisan() {
  // The face routine loops for as long as the figure exists, so it has to be stopped here or it
  // would run on into the next game.
  changeFace.Stop();
  if (auto* sound = AppSoundManager::Required()) sound->VoiceStop();
  inGameMain->CtrlBigOjisan().Off();
}

void InGameManager::GameFirstTimeStart() {
  const int32_t g = gameInfo->GridSize();
  if (AppFirebaseManager* firebase = Firebase()) {
    firebase->LogEventStartSelectGrid(g);
    firebase->LogEventGameStartType(gameInfo->RandSetOjisanSring());
    // A mixed cast has no single character to name, so only the game type is logged for it.
    if (!gameInfo->IsRandSetOjisan()) firebase->LogEventStartUseOjisan(gameInfo->OjisanData().Name(AppConst::Language::Japanese));
  }
  Main::ButtonCover& cover = inGameMain->CtrlBox().ButtonCover();
  // Disabled before the animation starts, so a second tap on the cover cannot log and start the
  // game again.
  cover.EnableButton(false);
  if (auto* sound = AppSoundManager::Required()) sound->PlayTapCover();
  engine::Ref<InGameManager> self = this;
  // The cells become tappable in this callback and not earlier, so no cell can be tapped while the
  // cover is still moving out.
  cover.OutCover([self] {
    InGameManager* m = self.Get();
    if (!m) return;
    m->inGameMain->CtrlBox().ButtonCover().SetActive(false);
    m->inGameMain->CtrlBox().CtrlNodes().EnableButtonOjisans(true);
    m->ChangeSerif(m->gameInfo->GetSerifIn());
  });
}

// The tap is counted before the hit is checked, so the finishing tap is part of the count that
// picks the voice. The cell is disabled at once, which keeps a second tap on it from counting. On
// a hit, the speech line set here is replaced straight away by the one from GameFinish.
void InGameManager::TouchNodeOjisan(Node* node) {
  if (!node || !node->ButtonOjisan().IsEnable() || gameInfo->InGameStatus() != InGameStatus::Start) return;
  gameInfo->PlayTap();
  node->MoveOut(nullptr);
  inGameMain->CtrlBox().CtrlNodes().EnableButtonOjisan(node, false);
  ChangeSerif(gameInfo->GetSerif());
  if (node->IsHit()) GameFinish();
}

void InGameManager::GameFinish() {
  // Has to come first: it sets the status to Finish, without which VoicePlay plays nothing and the
  // Replay and Top buttons do nothing.
  gameInfo->Finish();
  if (AppFirebaseManager* firebase = Firebase(); firebase && !gameInfo->IsRandSetOjisan()) {
    firebase->LogEventUserOjisan(gameInfo->OjisanData().Name(AppConst::Language::Japanese));
  }
  ChangeSerif(gameInfo->GetSerifEntry());
  inGameMain->CtrlBox().CtrlNodes().MoveOut(nullptr);
  InBigOjisan();
  engine::Ref<InGameManager> self = this;
  // Init disabled the result buttons, and they take presses again only from this callback of their
  // move in.
  inGameUi->CtrlButton().OnMoveIn([self] {
    if (InGameManager* m = self.Get()) m->EnableResultButtons(true);
  });
}

// The order matters: the face routine has to be started before VoicePlay, which is handed it to
// stop, and the clip list has to be set before VoicePlay asks for a clip name.
void InGameManager::InBigOjisan() {
  Main::CtrlBigOjisan& big = inGameMain->CtrlBigOjisan();
  big.In();
  changeFace = StartRoutine(big.ChangeFace());
  gameInfo->SetAudioClipList();
  VoicePlay(changeFace);
}

void InGameManager::VoicePlay(engine::RoutineRef face) {
  if (gameInfo->InGameStatus() != InGameStatus::Finish) return;
  auto* sound = AppSoundManager::Required();
  if (!sound) return;
  const std::string voice = gameInfo->GetAudioClipName();
  // A character without voices ends like a voice that is over at once.
  if (voice.empty()) {
    face.Stop();
    return;
  }
  // Holds this face routine, not the field: a later game's routine is none of its business.
  sound->VoicePlay(voice, [face] { face.Stop(); });
}

// Leaves the status at Finish and the buttons enabled, so Replay and Top still work after the
// review page has been opened.
void InGameManager::SetButtonReview() {
  if (AppFirebaseManager* firebase = Firebase()) firebase->LogEventUserButton(AppConst::UserButton::REVIEW);
  URL::Open(AppConst::Url::Review);
}

void InGameManager::GameRePlay() {
  if (gameInfo->InGameStatus() != InGameStatus::Finish) return;
  EnableResultButtons(false);
  const int32_t g = gameInfo->GridSize();
  if (AppFirebaseManager* firebase = Firebase()) {
    firebase->LogEventUserButton(AppConst::UserButton::RETRY);
    firebase->LogEventReplaySelectGrid(g);
    firebase->LogEventGameRePlayType(gameInfo->RandSetOjisanSring());
    if (!gameInfo->IsRandSetOjisan()) firebase->LogEventReplayUseOjisan(gameInfo->OjisanData().Name(AppConst::Language::Japanese));
  }
  // Leaving Finish blocks a second press while the ad is pending, and None keeps cell taps from
  // counting until Init sets Start again.
  gameInfo->SetGameStatus(InGameStatus::None);
  if (auto* sound = AppSoundManager::Required()) sound->VoiceStop();
  engine::Ref<InGameManager> self = this;
  ShowAds([self] {
    if (InGameManager* m = self.Get()) m->GameRePlayAdsCloseDel();
  });
}

void InGameManager::GameEnd() {
  if (gameInfo->InGameStatus() != InGameStatus::Finish) return;
  EnableResultButtons(false);
  // The steps that follow set no other status, so neither the buttons nor the cells act again
  // before the title takes over.
  gameInfo->SetGameStatus(InGameStatus::End);
  if (auto* sound = AppSoundManager::Required()) sound->VoiceStop();
  engine::Ref<InGameManager> self = this;
  ShowAds([self] {
    if (InGameManager* m = self.Get()) m->GameEndAdsCloseDel();
  });
}

// The action and the frame are stored before the routine starts, because the close may come while
// it is starting. The close handler has its own copy of the shared pointer to the flag, so it
// never touches the manager.
void InGameManager::ShowAds(std::function<void()> closeDel_) {
  adsCloseDel = std::move(closeDel_);
  adsShowFrame = GetEngine().Time().frame;
  CloseFlag flag = isAdsClose;
  StartRoutine(AdsMobShow(adsMobInterstitial, [flag] { flag->store(true, std::memory_order_release); }));
}

void InGameManager::OnAdsClose() { isAdsClose->store(true, std::memory_order_release); }

// The old interstitial is released and a new one loaded for the next finish. Init comes before
// MoveIn, so the cells already carry the new game's pictures when they come back into view.
void InGameManager::GameRePlayAdsCloseDel() {
  if (adsMobInterstitial) adsMobInterstitial->Release();
  CreateAdsMobstitial();
  if (auto* ads = AppAdsManager::Required()) ads->AdsMobBannerShow();
  if (auto* sound = AppSoundManager::Required()) sound->PlayTapCover();
  Init();
  ChangeSerif(Strings()->inGame.touchOjisan);
  inGameMain->CtrlBox().CtrlNodes().MoveIn(nullptr);
}

// Unlike the replay, this makes no new interstitial, since the screen is being left.
void InGameManager::GameEndAdsCloseDel() {
  if (adsMobInterstitial) adsMobInterstitial->Release();
  if (auto* sound = AppSoundManager::Required()) sound->PlayBack();
  if (auto* scenes = AppSceneManager::Required()) scenes->Next(AppSceneType::SceneType::Title);
}

void InGameManager::Update() { AdsClose(); }

// If a button is pressed in frame 100 and the ad closes in that same frame, the flag is left
// standing and the Update of frame 101 consumes it.
void InGameManager::AdsClose() {
  // A close within the press's own frame (no ad to show) still waits for the next frame.
  if (GetEngine().Time().frame == adsShowFrame) return;
  // The exchange clears the flag as it reads it, so one close runs the action once; the action
  // itself stays stored, and only the cleared flag keeps it from running again. Acquire pairs with
  // the release store, so what the closing thread wrote before it is visible here.
  if (!isAdsClose->exchange(false, std::memory_order_acquire)) return;
  if (adsCloseDel) adsCloseDel();
}

void InGameManager::ChangeSerif(const std::string& text) {
  ::CtrlHeader* header = Header();
  // Without a header the line is dropped and the game goes on.
  if (!header) return;
  header->SetHeaderLabel(text);
  header->UpdateScale();
}

void InGameManager::EnableResultButtons(bool flag) {
  UI::CtrlButton& buttons = inGameUi->CtrlButton();
  buttons.ButtonTop().Enable(flag);
  buttons.ButtonReview().Enable(flag);
  buttons.ButtonReplay().Enable(flag);
}

}  // namespace Scripts::Game::Scenes::InGame
