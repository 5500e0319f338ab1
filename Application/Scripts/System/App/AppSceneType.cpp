/*
 * Builds the table of screens that the manager looks rows up in, and gives each screen its name.
 * The rows are shared pointers to live state: the manager writes the arguments and the attached
 * root into them, so looking up the same type again yields the same row with what was stored
 * there. None has no row, so a lookup for it finds nothing.
 */
#include "Application/Scripts/System/App/AppSceneType.h"

#include "Application/Scripts/Game/Scenes/Setting/SettingManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/System/App/SceneMove.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

namespace {

// The table with its live rows, kept by the engine so every run starts from the table below.
struct SceneTable {
  std::map<AppSceneType::SceneType, std::shared_ptr<SceneMove>> rows;

  SceneTable() {
    using T = AppSceneType::SceneType;
    using Prefab = AppConst::Path::Prefab;
    auto add = [this](T type, bool isLoading, std::vector<std::string_view> prefabs) {
      auto row = std::make_shared<SceneMove>();
      row->sceneType = type;
      row->isLoading = isLoading;
      row->prefabs = std::move(prefabs);
      rows[type] = row;
    };
    add(T::Boot, false, {});
    add(T::Common, false, {});
    add(T::Title, true, {Prefab::Title::Ui});
    add(T::HowToPlay, true, {Prefab::HowToPlay::Ui});
    add(T::Setting, true, {Prefab::Setting::Ui, Prefab::Setting::NodeOjisan});
    add(T::InGame, true, {Prefab::InGame::Main, Prefab::InGame::Ui, Prefab::InGame::NodeOjisan});
    // Must follow the add for Setting: before it, operator[] would insert a null row and the
    // assignment would dereference it.
    rows[T::Setting]->prefetchMore = Scripts::Game::Scenes::Setting::SettingManager::PrefetchFaces;
  }
};

}  // namespace

const std::map<AppSceneType::SceneType, std::shared_ptr<SceneMove>>& AppSceneType::SceneDic() {
  return engine::Engine::Current().Singletons().Shared<SceneTable>().rows;
}

std::string_view AppSceneType::Name(SceneType type) {
  switch (type) {
    case SceneType::None: return "None";
    case SceneType::Boot: return "Boot";
    case SceneType::Common: return "Common";
    case SceneType::Title: return "Title";
    case SceneType::HowToPlay: return "HowToPlay";
    case SceneType::Setting: return "Setting";
    case SceneType::InGame: return "InGame";
  }
  // Reached only by a value outside the enum.
  return "None";
}
