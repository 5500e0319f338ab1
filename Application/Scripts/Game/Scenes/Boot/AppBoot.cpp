/*
 * Brings the game up in two phases: creation registers the game's template paths and builds the
 * managers under one root object, and the first frame puts them to use. The saved record has to
 * come before the first scene request, because the Common scene reads the selected character from
 * it while it loads. Scene changes are chained by callback: Title is asked for from the function
 * handed over with the request for Common.
 */
#include "Application/Scripts/Game/Scenes/Boot/AppBoot.h"

#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/Scenes/Setting/SettingManager.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/App/AppScreen.h"
#include "Application/Scripts/System/Scenes/ManagerBase.h"
#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Device/Preferences.h"
#include "Platform/Engine/Engine.h"

using SceneType = AppSceneType::SceneType;

void AppBoot::Awake() {
  // Comes before any manager exists, so the scene manager never runs without the dialog path and
  // the prefetch lists.
  registerWithFramework();
  engine::Engine& e = GetEngine();
  engine::Object* statics = e.CreateObject("Statics");
  statics->AddComponent<AppResourceManager>();
  statics->AddComponent<AppScreen>();
  statics->AddComponent<AppSceneManager>();
  statics->AddComponent<AppLocalizeManager>();
  statics->AddComponent<AppCacheManager>();
  statics->AddComponent<AppFirebaseManager>();
  // Sound gets an object of its own, hung under Statics so that all the managers share one root.
  engine::Object* sound = e.CreateObject("Sound");
  sound->AddComponent<AppSoundManager>();
  ObjectTreeExtensions::SetParent(sound, statics);
}

void AppBoot::registerWithFramework() {
  using Prefab = AppConst::Path::Prefab;
  ManagerBase::SetAdsDialog(std::string(Prefab::Dialog::Ads));
  AppSceneType::SetPrefetch(SceneType::Title, {Prefab::Title::Ui});
  AppSceneType::SetPrefetch(SceneType::HowToPlay, {Prefab::HowToPlay::Ui});
  // The one screen here that passes a function beside its template paths.
  AppSceneType::SetPrefetch(SceneType::Setting, {Prefab::Setting::Ui, Prefab::Setting::NodeOjisan},
                            Scripts::Game::Scenes::Setting::SettingManager::PrefetchFaces);
  AppSceneType::SetPrefetch(SceneType::InGame, {Prefab::InGame::Main, Prefab::InGame::Ui, Prefab::InGame::NodeOjisan});
}

// Returns at once when a record exists, so values in the preferences can never overwrite saved
// progress.
void AppBoot::createFirstRecord() {
  auto* cache = AppCacheManager::Required();
  if (!cache || cache->Local().User().IsExist()) return;
  Cache::Local::User user;
  user.Init();
  engine::Preferences& prefs = engine::Engine::Current().GetDevice().Prefs();
  // This key alone decides whether there are older values to take over. With AngryCount 12,
  // SelectedOjisan 99 that the list does not know and no ReadAngryCount, the record gets 12, the
  // character from Init and 0, and then goes through Repair.
  if (prefs.HasKey("AngryCount")) {
    user.AngryCount = prefs.GetInt("AngryCount", 0);
    const int32_t selected = prefs.GetInt("SelectedOjisan", 0);
    user.ReadAngryCount = prefs.GetInt("ReadAngryCount", 0);
    // An older version's choice that names no character keeps the new player's one.
    auto list = AppResourceManager::LoadAsset<Game::System::Data::OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
    if (list && list->Get(selected)) user.SelectedOjisan = selected;
    user.Repair();
  }
  // Saved for a brand-new player too, not only after values were taken over.
  cache->Local().User().Save(user);
}

void AppBoot::Start() {
  createFirstRecord();
  if (auto* sound = AppSoundManager::Required()) {
    sound->SetSeVolume(1.0f);
    sound->SetVoiceVolume(1.0f);
  }
  if (auto* scenes = AppSceneManager::Required()) {
    scenes->Add(SceneType::Common, [] {
      // The manager is looked up again when the callback runs, so no raw pointer is held while the
      // scene loads.
      if (auto* manager = AppSceneManager::Required()) manager->Next(SceneType::Title);
    });
  }
}
