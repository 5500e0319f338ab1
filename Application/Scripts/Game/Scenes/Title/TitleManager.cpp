/*
 * Runs the title screen. OnAwake first releases the characters the record has earned, then builds
 * the layout, wires its buttons and fills it from the record. The buttons that leave the title log
 * their event and go through SceneChange, which stores the grid and type choices before asking for
 * the next scene. Changes to the record are made inside the cache's Update. SetText and
 * SceneChange dereference titleUi, so OnAwake must have set it first.
 */
#include "Application/Scripts/Game/Scenes/Title/TitleManager.h"

#include <algorithm>
#include <any>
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
#include "Application/Scripts/Game/System/Data/OjisanRelease.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/Extension/ListExtensions.h"
#include "Application/Scripts/System/UI/TextFit.h"
#include "Application/Scripts/System/Utility/URL.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math/Random.h"

namespace Scripts::Game::Scenes::Title {

using ::Game::System::Data::OjisanData;
using ::Game::System::Data::OjisanDataList;
using SceneType = AppSceneType::SceneType;
using UserButton = AppConst::UserButton;

namespace {

std::shared_ptr<const OjisanDataList> OjisanList() {
  return AppResourceManager::LoadAsset<OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
}

void LogButton(UserButton button) {
  // Without a Firebase manager the event is dropped and the tap still does its work.
  if (auto* firebase = AppFirebaseManager::Instance()) firebase->LogEventUserButton(button);
}

::CtrlHeader* Header() {
  auto* common = AppSceneCommon::Instance();
  return common && common->Main() ? common->Main()->CtrlHeader() : nullptr;
}

}  // namespace

// Hands out a reference, so without a cache there is nothing to return and it throws. Methods that
// can do without the cache test Required themselves.
const Cache::Local::User& TitleManager::user() {
  auto* cache = AppCacheManager::Required();
  if (!cache) throw std::logic_error("the title needs the record cache");
  return cache->User();
}

// Asks for the banner that SceneChange hides again on the way out.
void TitleManager::In(std::function<void()>) {
  if (auto* ads = AppAdsManager::Required()) ads->AdsMobBanner();
}

void TitleManager::Out(std::function<void()>) { throw std::logic_error("TitleManager::Out is not implemented"); }
void TitleManager::InBack(std::function<void()>) { throw std::logic_error("TitleManager::InBack is not implemented"); }
void TitleManager::OutBack(std::function<void()>) { throw std::logic_error("TitleManager::OutBack is not implemented"); }

engine::Routine TitleManager::OnAwake() {
  if (::CtrlHeader* header = Header()) header->SetActive(false);
  const Cache::Local::User& record = user();
  // Has to run before the badge is filled in below, because a release can change NewFlag.
  ReleseOjisan();

  auto* resources = AppResourceManager::Required();
  engine::Object* layout = resources ? resources->CreatePrefab(AppConst::Path::Prefab::Title::Ui, CanvasUI()) : nullptr;
  titleUi = layout ? layout->GetComponent<TitleUI>() : nullptr;
  // If the layout could not be made, this dereference throws and no listener gets wired.
  TitleUI& ui = *titleUi;

  // The listeners hold a Ref and test it at each tap, so a tap that comes after the manager is
  // gone does nothing.
  engine::Ref<TitleManager> self = this;
  ui.CtrlBox().ButtonCover().AddListener([self] {
    if (TitleManager* m = self.Get()) m->SetButtonCover();
  });
  CtrlButton& buttons = ui.CtrlButton();
  buttons.ButtonStart().AddListener([self] {
    if (TitleManager* m = self.Get()) m->SetButtonStart();
  });
  buttons.ButtonHowTo().AddListener([self] {
    if (TitleManager* m = self.Get()) m->SetButtonHowTo();
  });
  buttons.ButtonSetting().AddListener([self] {
    if (TitleManager* m = self.Get()) m->SetButtonSetting();
  });
  buttons.ButtonAppInfo().AddListener([self] {
    if (TitleManager* m = self.Get()) m->SetButtonAppInfo();
  });

  buttons.SetActiveImageNewOjisan(record.NewFlag);
  ui.CtrlGridSize().Init(record.SelectedRow);
  ui.CtrlType().Init(record.SelectedType, GetSpriteList(record));
  SetText();
  // A weight of 0 or 1 always shows the button; only a larger one draws.
  if (AppConst::Int::WeightAppInfo > 1 && GetEngine().GetDevice().Rand().Range(0, AppConst::Int::WeightAppInfo) != 0) {
    // A draw of 0 keeps the button; every other draw hides it.
    buttons.ButtonAppInfo().SetActive(false);
  }
  ui.CtrlDebug().SetActive(false);
  // The only suspension point, and what makes this function a coroutine; the routine ends a frame
  // after the screen is filled.
  co_await engine::NextFrame{};
}

void TitleManager::SceneChange(SceneType sceneType) {
  TitleUI& ui = *titleUi;
  if (auto* cache = AppCacheManager::Required()) {
    // The controls are read while the title's layout still exists, before Next is called. OnAwake
    // passes the same two values to Init at the next visit.
    cache->Update([&ui](Cache::Local::User& record) {
      record.SelectedRow = ui.CtrlGridSize().GridNo();
      record.SelectedType = ui.CtrlType().TypeNo();
    });
  }
  // Rand is true for type 1 alone; type 0, for example, passes false.
  SceneArgs args{{std::string(AppConst::SceneArgsName::Rand), std::any(ui.CtrlType().TypeNo() == 1)}};
  if (auto* ads = AppAdsManager::Required()) ads->AdsMobBannerHide();
  if (auto* sound = AppSoundManager::Required()) sound->PlayTap();
  if (auto* scenes = AppSceneManager::Required()) scenes->Next(sceneType, std::move(args));
}

void TitleManager::DataSave() {
  // The empty callback leaves the record as it is, so only Update's own work takes place.
  if (auto* cache = AppCacheManager::Required()) cache->Update([](Cache::Local::User&) {});
}

void TitleManager::SetText() {
  auto* localize = AppLocalizeManager::Required();
  if (!localize) return;
  const auto strings = localize->StringDataList();
  if (::CtrlHeader* header = Header()) header->ButtonBack().SetText(strings->common.back);
  TitleUI& ui = *titleUi;
  CtrlButton& buttons = ui.CtrlButton();
  buttons.ButtonStart().SetText(strings->title.start);
  buttons.ButtonSetting().SetText(strings->title.setting);
  buttons.SetlabelNewOjisan(strings->title.newOjisan);
  // Scaling comes after the texts, since it has to fit the new words.
  buttons.ButtonStart().UpdateScale();
  buttons.ButtonSetting().UpdateScale();
  ui.CtrlGridSize().SetText(strings->title.num);
  // A shorter list leaves the remaining buttons with the layout's own labels.
  const auto& grids = ui.CtrlGridSize().ButtonGrids();
  // Surplus strings are ignored as well: 3 buttons and 5 strings give n = 3, so neither list is
  // read past its end.
  const size_t n = std::min(grids.size(), strings->title.grids.size());
  for (size_t i = 0; i < n; ++i) {
    grids[i]->Button().SetText(strings->title.grids[i]);
    grids[i]->Button().UpdateScale();
  }
}

// A tap on the cover counts as a tap on start: same event, same scene.
void TitleManager::SetButtonCover() {
  LogButton(UserButton::START);
  SceneChange(SceneType::InGame);
}

void TitleManager::SetButtonStart() {
  LogButton(UserButton::START);
  SceneChange(SceneType::InGame);
}

void TitleManager::SetButtonHowTo() {
  LogButton(UserButton::HOW_TO);
  SceneChange(SceneType::HowToPlay);
}

void TitleManager::SetButtonSetting() {
  LogButton(UserButton::SETTING);
  SceneChange(SceneType::Setting);
}

// Stays on the title, so the choices are not stored and the banner is not hidden.
void TitleManager::SetButtonAppInfo() {
  LogButton(UserButton::APP_INFO);
  URL::Open(AppConst::Url::OtherGames);
}

void TitleManager::ReleseOjisan() {
  const auto list = OjisanList();
  if (!list) return;
  auto* cache = AppCacheManager::Required();
  // Asking Due first avoids an update when nothing is to be released. The migration check is then
  // not reached either and waits for a later release.
  if (!cache || ::Game::System::Data::OjisanRelease::Due(user(), *list).empty()) return;
  cache->Update([&list](Cache::Local::User& record) {
    const std::vector<int32_t> diffList = ::Game::System::Data::OjisanRelease::ByCount(record, *list);
    // Happens once per record, at the first release made here, because the check sets the flag
    // itself.
    if (!record.IsDataMigration) CheckDataMigration(record, *list, diffList);
    if (auto* firebase = AppFirebaseManager::Instance()) {
      // The Japanese name is used whatever the player's language, so a character is logged under
      // the same name for everyone.
      for (int32_t id : diffList) firebase->LogEventOpenOjisan(list->Get(id)->Name(AppConst::Language::Japanese));
    }
  });
}

void TitleManager::CheckDataMigration(Cache::Local::User& record, const OjisanDataList& ojisanDataList,
                                      const std::vector<int32_t>& diffList) {
  record.IsDataMigration = true;
  // Replaces the badge: it stays on only if a newly released character needs more than the count
  // already read. With ReadAngryCount 50, characters at 30 and 50 turn it off, while one at 60
  // turns it on.
  record.NewFlag = std::any_of(diffList.begin(), diffList.end(), [&](int32_t id) {
    auto ojisan = ojisanDataList.Get(id);
    return ojisan && ojisan->countAngry > record.ReadAngryCount;
  });
}

void TitleManager::UpdateScale(engine::Text& label) { TextFit::Apply(label, scaleMin, scaleMax); }

CtrlType::SpriteList TitleManager::GetSpriteList(const Cache::Local::User& user) {
  // One face for the first type and three for the second; the entries stay null when no character
  // can be found.
  CtrlType::SpriteList sprites{{nullptr}, {nullptr, nullptr, nullptr}};
  const auto list = OjisanList();
  if (!list) return sprites;
  // A record without a released list is treated as having released nobody.
  const std::vector<int32_t> released = user.ReleaseOjisanList.value_or(std::vector<int32_t>{});

  std::shared_ptr<const OjisanData> selected = list->Get(user.SelectedOjisan);
  // The selected id may not be listed. Then the first released character that is listed stands in,
  // and failing that the first of the whole list. The record itself is not changed.
  if (!selected) {
    for (int32_t id : released) {
      if ((selected = list->Get(id))) break;
    }
    if (!selected && !list->OjisanDatas().empty()) selected = list->OjisanDatas().front();
    if (!selected) return sprites;
    engine::Log::Warning("the record selects character " + std::to_string(user.SelectedOjisan) +
                         ", which is not listed; the title shows character " + std::to_string(selected->id));
  }
  const int32_t s = selected->id;

  std::vector<int32_t> picks;
  if (released.size() < 2) {
    // With none or one released there is no variety to show, so the selected face fills all three
    // places.
    picks = {s, s, s};
  } else if (released.size() == 2) {
    std::vector<int32_t> others;
    std::copy_if(released.begin(), released.end(), std::back_inserter(others), [s](int32_t id) { return id != s; });
    // Released 3 and 7 with 7 selected gives 7, 3, 7. If both entries equal the selected id,
    // others is empty and that id is used throughout.
    picks = {s, others.empty() ? s : others.front(), s};
  } else {
    const auto shuffled = ListExtensions::OrderByNewGuid(released, engine::Engine::Current().GetDevice().Rand());
    // At least three ids are certain here, so taking three stays in range. The order is random,
    // and the selected character may be missing from the picks.
    picks.assign(shuffled.begin(), shuffled.begin() + 3);
  }

  auto face = [&](int32_t id) {
    auto ojisan = list->Get(id);
    // A released id that is no longer listed shows the selected face, which keeps the next line
    // from dereferencing null.
    if (!ojisan) ojisan = selected;
    return AppResourceManager::LoadResource<engine::Sprite>(AppConst::Path::SpritePath::Ojisan(ojisan->id, ojisan->imageNormal));
  };
  sprites[0][0] = face(s);
  for (size_t i = 0; i < 3; ++i) sprites[1][i] = face(picks[i]);
  return sprites;
}

}  // namespace Scripts::Game::Scenes::Title
