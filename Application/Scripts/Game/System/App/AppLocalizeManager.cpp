/*
 * Maps the device language to a game language and loads that language's two tables. OnAwake runs
 * the whole path once; a later ChangeLanguage call repeats only the loading half.
 */
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"

#include <string>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Log.h"

namespace {

template <class T>
std::shared_ptr<const T> LoadOrEmpty(const std::string& path) {
  // Falling back to an empty table keeps the members non-null, so readers need no check.
  if (auto table = AppResourceManager::LoadAsset<T>(path)) return table;
  return std::make_shared<T>();
}

}  // namespace

AppConst::Language AppLocalizeManager::GetSystemLanguage() {
  auto* e = engine::Engine::CurrentOrNull();
  // With no engine running, Unknown takes the default case below and yields English.
  return GetSystemLanguage(e ? e->GetDevice().Language() : engine::SystemLanguage::Unknown);
}

AppConst::Language AppLocalizeManager::GetSystemLanguage(engine::SystemLanguage device) {
  switch (device) {
    case engine::SystemLanguage::Japanese: return AppConst::Language::Japanese;
    case engine::SystemLanguage::German: return AppConst::Language::German;
    // The platform's plain Chinese value reads Japanese; a named script reads English.
    case engine::SystemLanguage::Chinese: return AppConst::Language::Japanese;
    default: return AppConst::Language::English;
  }
}

void AppLocalizeManager::ChangeLanguage(AppConst::Language language) {
  // The row is looked up before any member is assigned, so a refused language leaves the current
  // language and both tables matching.
  const AppConst::LanguageData* row = AppConst::LanguageInfo::Find(language);
  if (!row) {
    engine::Log::Warning("AppLocalizeManager: no texts for language " + std::to_string(static_cast<int>(language)) +
                         "; the language stays as it was");
    return;
  }
  m_currentLanguage = language;
  // Replacing the shared pointer leaves the old table alive for anyone still holding it.
  m_stringDataList = LoadOrEmpty<Game::System::Data::StringDataList>(row->stringDataPath);
  m_serifDataList = LoadOrEmpty<Game::System::Data::SerifDataList>(row->serifDataPath);
}

void AppLocalizeManager::OnAwake() { ChangeLanguage(GetSystemLanguage()); }
