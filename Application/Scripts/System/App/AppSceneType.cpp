/*
 * Holds the shared table of screen rows and turns screen types into names. The map is handed out
 * as const, but its rows are not: the scene manager and SetPrefetch change them in place, and
 * every holder sees it.
 */
#include "Application/Scripts/System/App/AppSceneType.h"

#include "Application/Scripts/System/App/SceneMove.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

namespace {

// The table with its live rows, kept by the engine so every run starts from the table below.
struct SceneTable {
  std::map<AppSceneType::SceneType, std::shared_ptr<SceneMove>> rows;

  SceneTable() {
    using T = AppSceneType::SceneType;
    auto add = [this](T type, bool isLoading) {
      auto row = std::make_shared<SceneMove>();
      row->sceneType = type;
      row->isLoading = isLoading;
      rows[type] = row;
    };
    // None gets no row, so looking it up finds nothing. The from and to fades stay unset here.
    add(T::Boot, false);
    add(T::Common, false);
    add(T::Title, true);
    add(T::HowToPlay, true);
    add(T::Setting, true);
    add(T::InGame, true);
  }
};

}  // namespace

const std::map<AppSceneType::SceneType, std::shared_ptr<SceneMove>>& AppSceneType::SceneDic() {
  return engine::Engine::Current().Singletons().Shared<SceneTable>().rows;
}

void AppSceneType::SetPrefetch(SceneType type_, std::vector<std::string_view> prefabs_, std::function<void()> more_) {
  const auto& rows = SceneDic();
  auto it = rows.find(type_);
  if (it == rows.end()) return;
  // Replaces any earlier list. The views do not own their text, so it must outlive the row.
  it->second->prefabs = std::move(prefabs_);
  it->second->prefetchMore = std::move(more_);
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
  // Reached only by a value outside the enum, such as 9 cast to SceneType.
  return "None";
}
