/*
 * Lets a developer change the player's record from the title and see the result at once. The
 * buttons work only after Init, which stores the title's UI, the text refresh and the image rule,
 * fills the labels and attaches the handlers. Most handlers change the record through DataSave,
 * then read it back with user() to refresh labels, badge or cast images, so the screen shows what
 * was stored. Delete writes a fresh record itself, and the language button leaves the record
 * alone. The title's UI is held by Ref and skipped when it is gone.
 */
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogDebug.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"

using Cache::Local::User;
using Scripts::Game::Scenes::Title::TitleUI;

namespace {

// Runs a copy: the action may replace itself while it runs.
void RunCopy(const std::function<void()>& action_) {
  if (auto copy = action_) copy();
}

void PlayTap() {
  if (auto* sound = AppSoundManager::Required()) sound->PlayTap();
}

void SetLabel(const engine::Ref<engine::Text>& label_, std::string text_) {
  if (engine::Text* label = label_.Get()) label->SetText(std::move(text_));
}

std::shared_ptr<const Game::System::Data::OjisanDataList> OjisanList() {
  return AppResourceManager::LoadAsset<Game::System::Data::OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
}

// The legacy value of the older version's preference store, 0 when absent.
std::string Legacy(std::string_view key_) {
  return std::to_string(engine::Engine::Current().GetDevice().Prefs().GetInt(key_, 0));
}

}  // namespace

// Returns a reference, so a missing cache cannot be answered with an empty value and throws
// instead.
const User& UIDialogDebug::user() {
  auto* cache = AppCacheManager::Required();
  if (!cache) throw std::logic_error("the developer dialog needs the record cache");
  return cache->User();
}

// Chinese can enter the cycle but never comes out of it: Chinese, English, German, Japanese,
// English. The return after the switch answers a value outside the listed ones.
AppConst::Language UIDialogDebug::NextLanguage(AppConst::Language language_) {
  switch (language_) {
    case AppConst::Language::English: return AppConst::Language::German;
    case AppConst::Language::German: return AppConst::Language::Japanese;
    case AppConst::Language::Japanese:
    case AppConst::Language::Chinese: return AppConst::Language::English;
  }
  return AppConst::Language::English;
}

void UIDialogDebug::OnAwakePrev() { SetLabel(textAppVersion, "ver" + GetEngine().GetDevice().Version()); }

void UIDialogDebug::OnIn() { RunCopy(m_actonOnIn); }

void UIDialogDebug::OnOut() { RunCopy(m_actonOnOut); }

void UIDialogDebug::Out() { UIDialog::Out(m_actonOutFinish); }

bool UIDialogDebug::Init(TitleUI* titleUi_, Action setText_, SpriteListOf getSpriteList_) {
  // Checked before anything is stored, so a refused call leaves the dialog as it was. An empty
  // image rule must not get through: releaseAll and SetButtonDelete call it without a test of
  // their own.
  if (!titleUi_ || !setText_ || !getSpriteList_) {
    engine::Log::Error(Owner().Path() + ": the developer dialog needs the title's UI, text refresh and image rule");
    return false;
  }
  titleUi = titleUi_;
  setText = std::move(setText_);
  SetTitleText();
  m_getSpriteList = std::move(getSpriteList_);

  // From here the record cache is needed as well: without it user() throws instead of Init
  // returning false.
  SetCryCount(user().AngryCount);
  SetTextBigObasan();
  SetTextObasan();
  SetTextHitFixed();

  engine::Ref<UIDialogDebug> self = this;
  // Attaches a closure that runs the given member on the dialog Get yields at the click. Listeners
  // add up, so after a second Init one tap would flip a flag twice and leave it unchanged.
  auto listen = [self](const engine::Ref<engine::Button>& button_, void (UIDialogDebug::*handler_)()) {
    if (engine::Button* button = button_.Get()) {
      button->AddListener([self, handler_] {
        if (UIDialogDebug* d = self.Get()) (d->*handler_)();
      });
    }
  };
  auto listenCount = [self](const engine::Ref<engine::Button>& button_, int32_t count_) {
    if (engine::Button* button = button_.Get()) {
      button->AddListener([self, count_] {
        if (UIDialogDebug* d = self.Get()) d->SetButtonAddCount(count_);
      });
    }
  };
  listen(buttonClose, &UIDialogDebug::SetButtonClose);
  listen(buttonBigObasan, &UIDialogDebug::SetButtonBigObasan);
  listen(buttonObasan, &UIDialogDebug::SetButtonObasan);
  listen(buttonDelete, &UIDialogDebug::SetButtonDelete);
  listen(buttonHitFiexd, &UIDialogDebug::SetButtonHitFixed);
  listen(buttonRelease, &UIDialogDebug::SetButtonRelease);
  listen(buttonReleaseAd, &UIDialogDebug::SetButtonReleaseAd);
  listen(buttonChangeLanguage, &UIDialogDebug::SetButtonChangeLanguage);
  listenCount(buttonAddCount10, 10);
  listenCount(buttonAddCount100, 100);
  listenCount(buttonAddCount1, 1);
  listen(buttonAds, &UIDialogDebug::SetButtonAds);

  // The handler of this button is empty, so the button is hidden.
  if (engine::Button* ads = buttonAds.Get()) ads->Owner().SetActive(false);

  SetLabel(textOldAngryCount, "旧怒られた回数：" + Legacy("AngryCount"));
  SetLabel(textOldSelectedOjisan, "旧選択中おじさん：" + Legacy("SelectedOjisan"));
  SetLabel(textOldReadAngryCount, "旧ReadAngryCount：" + Legacy("ReadAngryCount"));
  return true;
}

void UIDialogDebug::SetTitleText() {
  if (auto* localize = AppLocalizeManager::Required()) SetLabel(textTitle, localize->StringDataList()->title.debug);
}

// The grid number is written after change_ has run, so a SelectedRow set by change_ lasts only
// when the title's UI is gone. Without a cache the change is dropped.
void UIDialogDebug::DataSave(const std::function<void(User&)>& change_) {
  TitleUI* ui = titleUi.Get();
  auto* cache = AppCacheManager::Required();
  if (!cache) return;
  cache->Update([&](User& record) {
    change_(record);
    if (ui) record.SelectedRow = ui->CtrlGridSize().GridNo();
  });
}

void UIDialogDebug::SetCryCount(int32_t count_) { SetLabel(textCryCount, "怒られた回数:" + std::to_string(count_)); }

// Like the two below, names the state the record holds now, not what a tap would do, so it has to
// follow the DataSave that flips the flag.
void UIDialogDebug::SetTextBigObasan() {
  SetLabel(textButtonBigObasan, user().IsBigObasan ? "でかおばさん確定" : "でかおばさん抽選");
}

void UIDialogDebug::SetTextObasan() { SetLabel(textButtonObasan, user().IsObasan ? "おばさん確定" : "おばさん抽選"); }

void UIDialogDebug::SetTextHitFixed() { SetLabel(textButtonHitFiexd, user().HitFiexd ? "あたり左上\n固定" : "あたり\n抽選"); }

void UIDialogDebug::SetActiveImageNewOjisan(bool enable_) {
  if (TitleUI* ui = titleUi.Get()) ui->CtrlButton().SetActiveImageNewOjisan(enable_);
}

void UIDialogDebug::SetButtonClose() {
  if (auto* sound = AppSoundManager::Required()) sound->PlayBack();
  UIDialog::Out(m_actonOutFinish);
}

void UIDialogDebug::SetButtonBigObasan() {
  PlayTap();
  DataSave([](User& record) { record.IsBigObasan = !record.IsBigObasan; });
  SetTextBigObasan();
}

void UIDialogDebug::SetButtonObasan() {
  PlayTap();
  DataSave([](User& record) { record.IsObasan = !record.IsObasan; });
  SetTextObasan();
}

void UIDialogDebug::SetButtonHitFixed() {
  DataSave([](User& record) { record.HitFiexd = !record.HitFiexd; });
  SetTextHitFixed();
}

void UIDialogDebug::SetButtonAddCount(int32_t count_) {
  PlayTap();
  // The order matters: the release step reads the count just raised, and the badge reads the
  // NewFlag that step may have set.
  AddCryCount(count_);
  SetCryCount(user().AngryCount);
  ReleseOjisan();
  SetActiveImageNewOjisan(user().NewFlag);
}

void UIDialogDebug::AddCryCount(int32_t count_) {
  DataSave([count_](User& record) {
    // Summed wide, then held in range: the largest count stays, it never wraps to a negative one.
    using Limits = std::numeric_limits<int32_t>;
    // With a count of 2147483600, adding 100 gives 2147483700 in 64 bits, which is then held at
    // 2147483647.
    const int64_t sum = int64_t{record.AngryCount} + count_;
    record.AngryCount = static_cast<int32_t>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
  });
}

// Appends the ids CanReleaseList returns for the present count. Unlike releaseAll, the append
// looks for no repeats itself; the ids already released are handed to CanReleaseList instead.
void UIDialogDebug::ReleseOjisan() {
  auto list = OjisanList();
  if (!list) return;
  const User& record = user();
  const std::vector<int32_t> ids =
      list->CanReleaseList(record.AngryCount, record.ReleaseOjisanList.value_or(std::vector<int32_t>{}));
  // With nothing to add there is no save, and NewFlag keeps its value.
  if (ids.empty()) return;
  DataSave([&ids](User& changed) {
    changed.NewFlag = true;
    if (!changed.ReleaseOjisanList) changed.ReleaseOjisanList.emplace();
    changed.ReleaseOjisanList->insert(changed.ReleaseOjisanList->end(), ids.begin(), ids.end());
  });
}

// Adds the ids of one open type that are not yet in the record. With 1 and 2 released and 1, 2 and
// 3 of that type in the list, only 3 is added; a second tap adds none.
void UIDialogDebug::releaseAll(AppConst::OpenType openType_) {
  auto list = OjisanList();
  DataSave([&list, openType_](User& record) {
    if (!record.ReleaseOjisanList) record.ReleaseOjisanList.emplace();
    std::vector<int32_t>& released = *record.ReleaseOjisanList;
    if (list) {
      for (const auto& ojisan : list->OjisanDatas()) {
        if (ojisan && ojisan->openType == openType_ && std::find(released.begin(), released.end(), ojisan->id) == released.end()) {
          released.push_back(ojisan->id);
        }
      }
    }
    // A release by ad reward leaves NewFlag as it was.
    if (openType_ == AppConst::OpenType::CountAngry) record.NewFlag = true;
  });
  // Read after the save, so the image rule sees the ids just added.
  const User& record = user();
  if (TitleUI* ui = titleUi.Get()) ui->CtrlType().Init(record.SelectedType, m_getSpriteList(record));
}

void UIDialogDebug::SetButtonRelease() {
  PlayTap();
  releaseAll(AppConst::OpenType::CountAngry);
}

void UIDialogDebug::SetButtonReleaseAd() {
  PlayTap();
  releaseAll(AppConst::OpenType::AdReward);
}

// Goes round DataSave, which would copy the title's present grid number into the new record; here
// the fresh record's row is given to the grid instead.
void UIDialogDebug::SetButtonDelete() {
  PlayTap();
  auto* manager = AppCacheManager::Required();
  if (!manager) return;
  auto& cache = manager->Local().User();
  cache.Delete();
  User fresh;
  fresh.Init();
  cache.Save(fresh);
  const User& record = user();
  SetCryCount(record.AngryCount);
  SetTextBigObasan();
  SetTextObasan();
  SetTextHitFixed();
  SetActiveImageNewOjisan(record.NewFlag);
  if (TitleUI* ui = titleUi.Get()) {
    ui->CtrlGridSize().Init(record.SelectedRow);
    ui->CtrlType().Init(record.SelectedType, m_getSpriteList(record));
  }
}

void UIDialogDebug::SetButtonChangeLanguage() {
  PlayTap();
  auto* localize = AppLocalizeManager::Required();
  if (!localize) return;
  // Has to come before SetTitleText, which reads the string list anew; setText then lets the title
  // refresh its own texts.
  localize->ChangeLanguage(NextLanguage(localize->CurrentLanguage()));
  SetTitleText();
  RunCopy(setText);
}

void UIDialogDebug::Fields(engine::FieldTable& t) {
  UIDialog::Fields(t);
  // The keys repeat the member names letter for letter, odd spellings included. They are plain
  // strings, so the compiler does not notice when a renamed member and its key part ways.
  t.Field("textTitle", &UIDialogDebug::textTitle)
      .Field("textButtonBigObasan", &UIDialogDebug::textButtonBigObasan)
      .Field("textButtonObasan", &UIDialogDebug::textButtonObasan)
      .Field("textButtonHitFiexd", &UIDialogDebug::textButtonHitFiexd)
      .Field("buttonBigObasan", &UIDialogDebug::buttonBigObasan)
      .Field("buttonObasan", &UIDialogDebug::buttonObasan)
      .Field("buttonDelete", &UIDialogDebug::buttonDelete)
      .Field("buttonHitFiexd", &UIDialogDebug::buttonHitFiexd)
      .Field("buttonChangeLanguage", &UIDialogDebug::buttonChangeLanguage)
      .Field("buttonRelease", &UIDialogDebug::buttonRelease)
      .Field("buttonReleaseAd", &UIDialogDebug::buttonReleaseAd)
      .Field("buttonAddCount1", &UIDialogDebug::buttonAddCount1)
      .Field("buttonAddCount10", &UIDialogDebug::buttonAddCount10)
      .Field("buttonAddCount100", &UIDialogDebug::buttonAddCount100)
      .Field("textCryCount", &UIDialogDebug::textCryCount)
      .Field("buttonClose", &UIDialogDebug::buttonClose)
      .Field("buttonAds", &UIDialogDebug::buttonAds)
      .Field("textAppVersion", &UIDialogDebug::textAppVersion)
      .Field("textOldAngryCount", &UIDialogDebug::textOldAngryCount)
      .Field("textOldSelectedOjisan", &UIDialogDebug::textOldSelectedOjisan)
      .Field("textOldReadAngryCount", &UIDialogDebug::textOldReadAngryCount);
}
