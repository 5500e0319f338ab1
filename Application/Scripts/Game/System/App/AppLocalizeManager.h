#pragma once

#include <memory>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/Data/String/SerifDataList.h"
#include "Application/Scripts/Game/System/Data/String/StringDataList.h"
#include "Application/Scripts/System/MonoSingleton.h"
#include "Platform/Engine/Device/SystemLanguage.h"

// Picks the game language from the device once, at start-up, and hands out that language's
// fixed texts and speech lines. Screens read the tables when they set a text, so a change
// applies to texts set afterwards.
class AppLocalizeManager : public MonoSingleton<AppLocalizeManager> {
  ENGINE_COMPONENT(AppLocalizeManager)

 public:
  // The game language of the device's language.
  static AppConst::Language GetSystemLanguage();
  static AppConst::Language GetSystemLanguage(engine::SystemLanguage device);

  // Makes the language current and loads its two tables. A language without a table row
  // (Chinese) changes nothing.
  void ChangeLanguage(AppConst::Language language);

  AppConst::Language CurrentLanguage() const { return m_currentLanguage; }
  // Never none: a table that the content lacks reads as an empty one.
  std::shared_ptr<const Game::System::Data::StringDataList> StringDataList() const { return m_stringDataList; }
  std::shared_ptr<const Game::System::Data::SerifDataList> SerifDataList() const { return m_serifDataList; }

 protected:
  void OnAwake() override;

 private:
  AppConst::Language m_currentLanguage = AppConst::Language::English;
  std::shared_ptr<const Game::System::Data::StringDataList> m_stringDataList =
      std::make_shared<Game::System::Data::StringDataList>();
  std::shared_ptr<const Game::System::Data::SerifDataList> m_serifDataList =
      std::make_shared<Game::System::Data::SerifDataList>();
};
