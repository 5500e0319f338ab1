#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Application/Scripts/Game/Scenes/Title/UI/CtrlType.h"
#include "Application/Scripts/Game/Scenes/Title/UI/TitleUI.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/System/UI/UIDialog.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

// The developer dialog of the title: shows the angry count and the values the older version
// left in the preference store, adds to the count, releases characters wholesale, toggles the
// record's three developer flags, deletes the record, cycles the language and shows the
// version. Every change goes straight into the cached record and its file. No screen opens it.
class UIDialogDebug : public UIDialog {
  ENGINE_COMPONENT(UIDialogDebug)

 public:
  using Action = std::function<void()>;
  using SpriteListOf = std::function<Scripts::Game::Scenes::Title::CtrlType::SpriteList(const Cache::Local::User&)>;

  static void Fields(engine::FieldTable& t);

  const Action& ActonOutFinish() const { return m_actonOutFinish; }
  void SetActonOutFinish(Action value_) { m_actonOutFinish = std::move(value_); }
  const Action& ActonOnIn() const { return m_actonOnIn; }
  void SetActonOnIn(Action value_) { m_actonOnIn = std::move(value_); }
  const Action& ActonOnOut() const { return m_actonOnOut; }
  void SetActonOnOut(Action value_) { m_actonOnOut = std::move(value_); }
  // Kept for whoever opens the dialog; nothing in it runs them.
  const Action& ActonYes() const { return m_actonYes; }
  void SetActonYes(Action value_) { m_actonYes = std::move(value_); }
  const Action& ActonNo() const { return m_actonNo; }
  void SetActonNo(Action value_) { m_actonNo = std::move(value_); }
  const SpriteListOf& GetSpriteList() const { return m_getSpriteList; }

  // Wires the dialog to the title: its rows and badge, its text refresh and its rule for the
  // cast-type images. Once, after the dialog is made and before In. Refused (false, logged)
  // without all three.
  bool Init(Scripts::Game::Scenes::Title::TitleUI* titleUi_, Action setText_, SpriteListOf getSpriteList_);

  using UIDialog::Out;
  // Out with ActonOutFinish as its completion.
  void Out();

  // The next language of the cycle English, German, Japanese (Chinese goes to English).
  static AppConst::Language NextLanguage(AppConst::Language language_);

 protected:
  void OnAwakePrev() override;
  void OnIn() override;
  void OnOut() override;

 private:
  // The record the cache holds, looked up anew: a delete replaces it.
  static const Cache::Local::User& user();
  // Changes the record, takes the title's grid size into it and saves it.
  void DataSave(const std::function<void(Cache::Local::User&)>& change_);
  void SetCryCount(int32_t count_);
  void SetTextBigObasan();
  void SetTextObasan();
  void SetTextHitFixed();
  void SetButtonClose();
  void SetButtonBigObasan();
  void SetButtonObasan();
  void SetButtonHitFixed();
  void SetButtonAddCount(int32_t count_);
  void AddCryCount(int32_t count_);
  void ReleseOjisan();
  void SetButtonRelease();
  void SetButtonReleaseAd();
  void releaseAll(AppConst::OpenType openType_);
  void SetButtonDelete();
  void SetButtonChangeLanguage();
  void SetButtonAds() {}
  void SetTitleText();
  void SetActiveImageNewOjisan(bool enable_);

  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textButtonBigObasan;
  engine::Ref<engine::Text> textButtonObasan;
  engine::Ref<engine::Text> textButtonHitFiexd;
  engine::Ref<engine::Button> buttonBigObasan;
  engine::Ref<engine::Button> buttonObasan;
  engine::Ref<engine::Button> buttonDelete;
  engine::Ref<engine::Button> buttonHitFiexd;
  engine::Ref<engine::Button> buttonChangeLanguage;
  engine::Ref<engine::Button> buttonRelease;
  engine::Ref<engine::Button> buttonReleaseAd;
  engine::Ref<engine::Button> buttonAddCount1;
  engine::Ref<engine::Button> buttonAddCount10;
  engine::Ref<engine::Button> buttonAddCount100;
  engine::Ref<engine::Text> textCryCount;
  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Button> buttonAds;
  engine::Ref<engine::Text> textAppVersion;
  engine::Ref<engine::Text> textOldAngryCount;
  engine::Ref<engine::Text> textOldSelectedOjisan;
  engine::Ref<engine::Text> textOldReadAngryCount;
  Action m_actonOutFinish;
  Action m_actonOnIn;
  Action m_actonOnOut;
  Action m_actonYes;
  Action m_actonNo;
  SpriteListOf m_getSpriteList;
  engine::Ref<Scripts::Game::Scenes::Title::TitleUI> titleUi;
  Action setText;
};
