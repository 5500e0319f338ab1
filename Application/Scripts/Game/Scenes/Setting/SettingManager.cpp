/*
 * Runs the collection screen: it builds a card per listed character, lets the player select a
 * released one and unlocks others through a rewarded ad. OnAwake builds the layout hidden and In
 * shows it. SetNode decides from the user record how a card looks and what a tap does, so it runs
 * again after an unlock. The ad's callbacks only set flags in adsFlags; CanDialogClose consumes
 * them, grants the reward and closes the dialog. The selection lives in selectedOjisan until
 * DataSave or AddReward writes it to the record.
 */
#include "Application/Scripts/Game/Scenes/Setting/SettingManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"
#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Application/Scripts/System/UI/UITextFormat.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/Image.h"

namespace Scripts::Game::Scenes::Setting {

using ::Game::System::Data::OjisanData;
using OpenType = AppConst::OpenType;

namespace {

// The pointer owns nothing: it is good only while the localize manager's string table lives. Null
// means no texts, and callers then leave their labels alone.
const ::Game::System::Data::Setting* Texts() {
  auto* localize = AppLocalizeManager::Required();
  const auto strings = localize ? localize->StringDataList() : nullptr;
  return strings ? &strings->setting : nullptr;
}

// Japanese is the fallback without a localize manager.
AppConst::Language CurrentLanguage() {
  auto* localize = AppLocalizeManager::Required();
  return localize ? localize->CurrentLanguage() : AppConst::Language::Japanese;
}

std::shared_ptr<engine::Sprite> NormalSprite(const OjisanData& ojisan) {
  return AppResourceManager::LoadResource<engine::Sprite>(AppConst::Path::SpritePath::Ojisan(ojisan.id, ojisan.imageNormal));
}

// The face's object in the node template, for the size its picture is shown at.
constexpr std::string_view kNodeFace = "Card/Ojisan";

// The screen pixels of `units` canvas units on a canvas the screens' scaler fits to the screen.
bool ShownPixels(const engine::Object* canvas, engine::Vec2 units, int& width, int& height) {
  // At a scale of 1.5, 200 x 300 units give 300 x 450 pixels. A size that rounds to 0 on either
  // side counts as a failure, as does a missing scaler or engine.
  const auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
  auto* e = engine::Engine::CurrentOrNull();
  if (!scaler || !e) return false;
  const engine::Device& device = e->GetDevice();
  const float scale = scaler->ScaleFor({static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())});
  width = static_cast<int>(std::lround(units.x * scale));
  height = static_cast<int>(std::lround(units.y * scale));
  return width > 0 && height > 0;
}


std::string Format(std::string_view format, int64_t value) { return UITextFormat::Format(format, {std::to_string(value)}); }

// Null while the common scene or its overlay is absent, so callers check it.
CommonLoading* ScreenLoading() {
  auto* common = AppSceneCommon::Instance();
  return common ? common->Loading() : nullptr;
}

}  // namespace

SettingManager::SettingManager() = default;

// Asks for the faces in advance at the pixel size the cards will show. The size is read from the
// template, so no card has to be created; CreateNode later loads the same paths with a size from
// the same ShownPixels calculation.
void SettingManager::PrefetchFaces() {
  auto* e = engine::Engine::CurrentOrNull();
  const auto list = AppResourceManager::LoadAsset<::Game::System::Data::OjisanDataList>(
      AppConst::Path::ScriptableObject::OjisanDataList);
  const auto node = AppResourceManager::LoadPrefab(AppConst::Path::Prefab::Setting::NodeOjisan);
  auto* common = AppSceneCommon::Instance();
  int width = 0, height = 0;
  // The screens' canvases share one fitting: the common scene's UI canvas has it already.
  if (!e || !list || !node || !common ||
      !ShownPixels(common->GetCanvas(AppScene::Layer::UI), node->SizeAt(kNodeFace), width, height)) {
    return;
  }
  for (const auto& ojisan : list->OjisanDatas()) {
    // CreateNode makes no card for these, so their faces are not needed.
    if (ojisan->openType == OpenType::None) continue;
    e->Content().PrefetchShown(AppConst::Path::SpritePath::Ojisan(ojisan->id, ojisan->imageNormal), width, height);
  }
}

// For code that cannot work without the record. Places that can do without it ask AppCacheManager
// themselves and skip their step.
const Cache::Local::User& SettingManager::user() {
  auto* cache = AppCacheManager::Required();
  if (!cache) throw std::logic_error("the collection screen needs the record cache");
  return cache->User();
}

// Undoes the zero scale set at the end of OnAwake. The callback parameter is ignored, so a caller
// must not wait for it.
void SettingManager::In(std::function<void()>) {
  settingUi->Owner().SetLocalScale({1, 1, 1});
  if (engine::ScrollRect* scroller = settingUi->CtrlMiddle().Scroller()) scroller->SetVerticalNormalizedPosition(1);
}

void SettingManager::Out(std::function<void()>) { throw std::logic_error("SettingManager::Out is not implemented"); }
void SettingManager::InBack(std::function<void()>) { throw std::logic_error("SettingManager::InBack is not implemented"); }
void SettingManager::OutBack(std::function<void()>) { throw std::logic_error("SettingManager::OutBack is not implemented"); }

engine::Routine SettingManager::OnAwake() {
  const ::Game::System::Data::Setting* texts = Texts();
  auto* common = AppSceneCommon::Instance();
  if (CommonMain* main = common ? common->Main() : nullptr) {
    main->ShowHeader(texts ? &texts->title : nullptr, *this, &SettingManager::SetButtonBack);
  }

  const Cache::Local::User& record = user();
  // Must be set before the cards are built, since CreateNode marks the selected card by it. Taps
  // change only this working copy, so the record keeps the old choice for now.
  selectedOjisan = record.SelectedOjisan;
  if (auto* cache = AppCacheManager::Required()) cache->Update([](Cache::Local::User& changed) { changed.NewFlag = false; });

  auto* resources = AppResourceManager::Required();
  engine::Object* layout = resources ? resources->CreatePrefab(AppConst::Path::Prefab::Setting::Ui, CanvasUI()) : nullptr;
  // Kept in a member because SetNode, the dialog and the selection look characters up by id later.
  ojisanDataList = AppResourceManager::LoadAsset<::Game::System::Data::OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
  settingUi = layout ? layout->GetComponent<SettingUI>() : nullptr;
  SettingUI& ui = *settingUi;

  CreateAdsMobReward();

  if (texts) {
    ui.CtrlBottom().SetText(Format(texts->angryCount, record.AngryCount));
    ui.CtrlBottom().SetTextRelease(texts->release);
  }
  CtrlMiddle& middle = ui.CtrlMiddle();
  // The ad section starts hidden; CreateNode shows it with the first ad-unlocked character, so a
  // list without one leaves no empty section.
  middle.CtrlReleaseAd().SetActive(false);
  if (texts) {
    middle.CtrlReleaseNum().SetLabel(texts->labelOpenAngry);
    middle.CtrlReleaseAd().SetLabel(texts->labelOpenAd);
  }
  if (ojisanDataList) {
    // A long list is built a slice a frame under the loading overlay, so that no frame stalls.
    size_t built = 0;
    for (const auto& ojisan : ojisanDataList->OjisanDatas()) {
      CreateNode(*ojisan);
      if (++built % kNodesPerFrame == 0) co_await engine::NextFrame{};
    }
  }
  // Zero scale hides the finished layout while leaving its objects active; In restores it.
  ui.Owner().SetLocalScale({0, 0, 0});
  co_await engine::NextFrame{};
}

void SettingManager::OnUnLoad() {
  if (adsMobReward) adsMobReward->Release();
}

void SettingManager::SetButtonBack() {
  // Saving comes first: the loading picture below is chosen from the record, which would otherwise
  // still name the former selection.
  DataSave();
  if (CommonLoading* loading = ScreenLoading()) {
    const auto selected = ojisanDataList ? ojisanDataList->Get(user().SelectedOjisan) : nullptr;
    if (selected) loading->SetImage(NormalSprite(*selected));
  }
  if (auto* sound = AppSoundManager::Required()) sound->PlayBack();
  if (auto* scenes = AppSceneManager::Required()) scenes->Next(AppSceneType::SceneType::Title);
}

void SettingManager::DataSave() {
  const int32_t selected = selectedOjisan;
  if (auto* cache = AppCacheManager::Required()) cache->Update([selected](Cache::Local::User& record) { record.SelectedOjisan = selected; });
}

// Needs settingUi, ojisanDataList and selectedOjisan in place. Characters of type None get no
// card.
void SettingManager::CreateNode(const OjisanData& ojisanData) {
  if (ojisanData.openType == OpenType::None) return;
  auto* resources = AppResourceManager::Required();
  engine::Object* made = resources ? resources->CreatePrefab(AppConst::Path::Prefab::Setting::NodeOjisan, nullptr) : nullptr;
  if (!made) return;
  CtrlMiddle& middle = settingUi->CtrlMiddle();
  if (ojisanData.openType == OpenType::AdReward) {
    if (!middle.CtrlReleaseAd().ActiveSelf()) middle.CtrlReleaseAd().SetActive(true);
    ObjectTreeExtensions::SetChild(middle.CtrlReleaseAd().CtrlNodes(), made);
  } else {
    ObjectTreeExtensions::SetChild(middle.CtrlReleaseNum().CtrlNodes(), made);
  }

  NodeOjisan& node = *made->GetComponent<NodeOjisan>();
  // Measured on the first card only. An x of 0 means not measured yet, and -1 records a failed
  // attempt, so that later cards go straight to the plain sprite without trying again.
  if (const engine::Image* face = node.ButtonOjisan().buttonImage.Get(); face && facePixels.x == 0) {
    int width = 0, height = 0;
    if (!ShownPixels(CanvasUI(), std::as_const(face->Owner()).Rect().sizeDelta, width, height)) width = height = -1;
    facePixels = {width, height};
  }
  // Every card shows its face at one size: decoded once a run at that size.
  auto* e = engine::Engine::CurrentOrNull();
  auto sprite = e && facePixels.x > 0
                    ? e->Content().LoadShown(AppConst::Path::SpritePath::Ojisan(ojisanData.id, ojisanData.imageNormal),
                                             facePixels.x, facePixels.y)
                    : NormalSprite(ojisanData);
  node.SetOjisanId(ojisanData.id);
  node.SetLabelOjisan(ojisanData.Name(CurrentLanguage()));
  node.ButtonOjisan().SetImage(sprite);
  node.SelectedOjisan()->SetActive(node.OjisanId() == selectedOjisan);
  SetNode(node);
  // Listed so that ChangeSelected and AddReward can find the card later.
  nodeOjisanList.emplace_back(&node);
}

// Chooses one of three states: released, locked by count or locked by ad. Old listeners go first
// because the method runs again after an unlock; otherwise a tap would still open the ad dialog as
// well as select.
void SettingManager::SetNode(NodeOjisan& node) {
  node.ButtonOjisan().RemoveAllListeners();
  // The record is asked before the open type, so a released character is selectable however it was
  // unlocked.
  if (user().IsReleaseOjisan(node.OjisanId())) {
    SetReleaseOjisan(node);
    return;
  }
  // Opaque black marks a locked face; SetReleaseOjisan sets white again when the card is unlocked.
  node.ButtonOjisan().ChangeColorButtonImage({0, 0, 0, 1});
  node.SetActiveLabelOpen(true);
  const auto ojisan = ojisanDataList ? ojisanDataList->Get(node.OjisanId()) : nullptr;
  if (!ojisan) return;
  if (ojisan->openType == OpenType::CountAngry) {
    SetOpenTypeCryCount(node, *ojisan);
  } else if (ojisan->openType == OpenType::AdReward) {
    SetOpenTypeAdReward(node);
  }
}

void SettingManager::SetReleaseOjisan(NodeOjisan& node) {
  node.ButtonOjisan().ChangeColorButtonImage({1, 1, 1, 1});
  node.ButtonOjisan().Enable(true);
  node.SetActiveLabelOpen(false);
  // The listener keeps a Ref and the id, not the card, so it does nothing once the manager is
  // gone.
  engine::Ref<SettingManager> self = this;
  const int32_t id = node.OjisanId();
  node.ButtonOjisan().AddListener([self, id] {
    if (SettingManager* manager = self.Get()) manager->Select(id);
  });
}

// The label shows what is still missing: a character needing 50 with 20 reached shows 30. The
// button stays disabled because a tap cannot unlock it.
void SettingManager::SetOpenTypeCryCount(NodeOjisan& node, const OjisanData& ojisanData) {
  node.ButtonOjisan().Enable(false);
  if (const auto* texts = Texts()) node.SetLavelOpen(Format(texts->ojisanOpen, int64_t{ojisanData.countAngry} - user().AngryCount));
}

// Stays enabled although locked, because the tap opens the ad dialog.
void SettingManager::SetOpenTypeAdReward(NodeOjisan& node) {
  node.ButtonOjisan().Enable(true);
  if (const auto* texts = Texts()) node.SetLavelOpen(texts->adOpen);
  engine::Ref<SettingManager> self = this;
  const int32_t id = node.OjisanId();
  node.ButtonOjisan().AddListener([self, id] {
    SettingManager* manager = self.Get();
    if (!manager) return;
    if (auto* sound = AppSoundManager::Required()) sound->PlayTap();
    manager->StartRoutine(manager->CreateDialogContinue(id));
  });
}

// The selection changes even when the catalogue lacks the id; only the voice is skipped then.
void SettingManager::Select(int32_t id) {
  selectedOjisan = id;
  ChangeSelected(id);
  const auto ojisan = ojisanDataList ? ojisanDataList->Get(id) : nullptr;
  if (!ojisan) return;
  if (auto* sound = AppSoundManager::Required()) {
    sound->SePlayOneShot(AppSoundVoice::Clip::Fill(AppSoundVoice::Clip::SelectVoice, ojisan->id, ojisan->voiceSelect));
  }
}

// Goes over all live cards, so the former mark is cleared in the same pass that sets the new one.
void SettingManager::ChangeSelected(int32_t id) {
  for (const auto& ref : nodeOjisanList) {
    if (NodeOjisan* node = ref.Get()) node->SelectedOjisan()->SetActive(node->OjisanId() == id);
  }
}

// ---------------------------------------------------------------- the rewarded unlock

void SettingManager::CreateAdsMobReward() {
  // Released before the flags are cleared, so that the old ad cannot set them again afterwards.
  if (adsMobReward) adsMobReward->Release();
  // A reward the released ad granted, and its close, are that ad's and go with it.
  adsFlags->isReward.store(false, std::memory_order_release);
  adsFlags->isAdsClose.store(false, std::memory_order_release);
  auto* ads = AppAdsManager::Required();
  adsMobReward = ads ? ads->CreateAdsMobReward() : nullptr;
  if (!adsMobReward) return;
  adsMobReward->Init();
  adsMobReward->Load();
  // The callback shares ownership of the flags instead of pointing at the manager, so it can still
  // write to them after the screen is gone.
  std::shared_ptr<AdsFlags> flags = adsFlags;
  adsMobReward->SetOnComplete([flags] { flags->isReward.store(true, std::memory_order_release); });
}

// Builds the function that receives the finished dialog: it ends the creating state, stores the
// dialog, connects No and stops the loading overlay. The Yes action is left to
// CreateDialogContinue, since it depends on the character.
std::function<void(UIDialogAds*)> SettingManager::dialogTaker() {
  engine::Ref<SettingManager> self = this;
  return [self](UIDialogAds* dialog) {
    SettingManager* manager = self.Get();
    if (!manager) return;
    manager->isDialogCreating = false;
    manager->uiDialogAds = dialog;
    dialog->SetActonNo([self] {
      if (SettingManager* m = self.Get()) m->No();
    });
    if (CommonLoading* loading = ScreenLoading()) loading->Stop();
  };
}

// Opens the unlock dialog for one character, creating it the first time and reusing it later.
// Texts, picture and the Yes action are therefore set on each opening.
engine::Routine SettingManager::CreateDialogContinue(int32_t id) {
  if (!uiDialogAds) {
    // A second tap while the dialog is being created is dropped, so only one is made.
    if (isDialogCreating) co_return;
    isDialogCreating = true;
    if (CommonLoading* loading = ScreenLoading()) loading->Play();
    co_await CreateDialog(dialogTaker(), CanvasUI());
    if (!uiDialogAds) co_return;
  }
  // An ad pending from an earlier Yes keeps the dialog as it is.
  if (adsCloseDel) co_return;
  UIDialogAds& dialog = *uiDialogAds;
  engine::Ref<SettingManager> self = this;
  // Replaces the action of the previous opening, which held another character's id.
  dialog.SetActonYes([self, id] {
    if (SettingManager* manager = self.Get()) manager->Yes(id);
  });
  const auto ojisan = ojisanDataList ? ojisanDataList->Get(id) : nullptr;
  // Yes can be pressed only when an ad is ready to show.
  dialog.InteractableButtonYes(adsMobReward && adsMobReward->IsLoaded());
  if (ojisan) {
    dialog.SetImage(NormalSprite(*ojisan));
    if (const auto* texts = Texts()) dialog.SetText(UITextFormat::Format(texts->dualogOjisanOpen, {ojisan->Name(CurrentLanguage())}));
  }
  if (const auto* texts = Texts()) {
    dialog.SetTextButtonYes(texts->buttonYes);
    dialog.SetTextButtonNo(texts->buttonNo);
  }
  dialog.In(nullptr);
  co_await engine::NextFrame{};
}

// adsCloseDel doubles as the mark of a pending ad: while it is set, Yes, No and a new opening all
// return early. rewardId remembers the character, because the ad's callbacks carry no id.
void SettingManager::Yes(int32_t id) {
  if (adsCloseDel) return;
  rewardId = id;
  if (auto* sound = AppSoundManager::Required()) sound->PlayTap();
  engine::Ref<SettingManager> self = this;
  adsCloseDel = [self] {
    SettingManager* manager = self.Get();
    if (!manager) return;
    // The shown ad is used up, so the next one is created and loaded before the dialog leaves.
    manager->CreateAdsMobReward();
    manager->adsCloseDel = nullptr;
    if (UIDialogAds* dialog = manager->uiDialogAds.Get()) dialog->Out(nullptr);
  };
  // As with the reward, the close callback only raises a shared flag; the work is left to
  // CanDialogClose.
  std::shared_ptr<AdsFlags> flags = adsFlags;
  StartRoutine(AdsMobShow(adsMobReward, [flags] { flags->isAdsClose.store(true, std::memory_order_release); }));
}

// Ignored while an ad is pending, so that the dialog stays until CanDialogClose runs its close
// action.
void SettingManager::No() {
  if (adsCloseDel) return;
  if (auto* sound = AppSoundManager::Required()) sound->PlayBack();
  if (UIDialogAds* dialog = uiDialogAds.Get()) dialog->Out(nullptr);
}

void SettingManager::OnAdsComplete() { adsFlags->isReward.store(true, std::memory_order_release); }

void SettingManager::OnAdsClose() { adsFlags->isAdsClose.store(true, std::memory_order_release); }

void SettingManager::CanDialogClose() {
  // Reading and clearing in one step lets each close be handled once; the acquire pairs with the
  // release store in the callback.
  if (!adsFlags->isAdsClose.exchange(false, std::memory_order_acquire)) return;
  // The shown ad goes first, so that no reward of it can arrive once the flag has been read.
  if (adsMobReward) adsMobReward->Release();
  // The reward is taken before the close action runs, because that action calls
  // CreateAdsMobReward, which clears the flag and would lose it.
  if (adsFlags->isReward.exchange(false, std::memory_order_acquire)) AddReward(rewardId);
  // Moved out before the call, since the action sets adsCloseDel to null and would otherwise
  // destroy itself while running.
  if (auto close = std::exchange(adsCloseDel, nullptr)) close();
}

// Adds the id only when the record does not count it as released, so a repeated reward leaves no
// duplicate. The current selection is stored too; the new character is not selected by the unlock.
void SettingManager::AddReward(int32_t id) {
  adsFlags->isReward.store(false, std::memory_order_release);
  const auto node = std::find_if(nodeOjisanList.begin(), nodeOjisanList.end(), [id](const engine::Ref<NodeOjisan>& n) {
    return n.Get() && n->OjisanId() == id;
  });
  if (auto* cache = AppCacheManager::Required()) {
    cache->Update([this, id](Cache::Local::User& record) {
      if (!record.ReleaseOjisanList) record.ReleaseOjisanList.emplace();
      if (!record.IsReleaseOjisan(id)) record.ReleaseOjisanList->push_back(id);
      record.SelectedOjisan = selectedOjisan;
      LogEvent(id);
    });
  }
  // Comes after the cache update because SetNode reads the release state from the record.
  if (node != nodeOjisanList.end()) SetNode(**node);
}

void SettingManager::LogEvent(int32_t id) {
  const auto ojisan = ojisanDataList ? ojisanDataList->Get(id) : nullptr;
  auto* firebase = AppFirebaseManager::Instance();
  // Logs the Japanese name whatever the current language, so one character always appears under
  // one name.
  if (ojisan && firebase) firebase->LogEventOpenOjisan(ojisan->Name(AppConst::Language::Japanese));
}

}  // namespace Scripts::Game::Scenes::Setting
