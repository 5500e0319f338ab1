#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/Scenes/InGame/GameInfo.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Math/Random.h"
#include "Tests/Application/Support/WatchingRecorder.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace ingame_test {

inline std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real content, with some data assets below "ScriptableObject/" replaced.
class ContentWith {
 public:
  // Keys are paths below "ScriptableObject/" without extension; values the whole asset files.
  explicit ContentWith(const std::map<std::string, nlohmann::json>& replaced) {
    const auto real = testing_support::RepoPath("Content");
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
      if (entry.path().filename() != "ScriptableObject") {
        std::filesystem::create_directory_symlink(entry.path(), dir.Path() / entry.path().filename());
      }
    }
    const auto data = real / "ScriptableObject";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
      if (!entry.is_regular_file()) continue;
      const auto target = dir.Path() / "ScriptableObject" / std::filesystem::relative(entry.path(), data);
      std::filesystem::create_directories(target.parent_path());
      std::filesystem::create_symlink(entry.path(), target);
    }
    for (const auto& [path, asset] : replaced) {
      const auto target = dir.Path() / "ScriptableObject" / (path + ".json");
      std::filesystem::remove(target);
      std::filesystem::create_directories(target.parent_path());
      std::ofstream(target) << asset.dump();
    }
  }
  const std::filesystem::path& Path() const { return dir.Path(); }

  // A data asset file holding the record.
  static nlohmann::json Asset(const std::string& type, nlohmann::json data) {
    return {{"kind", "data"}, {"type", type}, {"data", std::move(data)}};
  }

 private:
  testing_support::TempDir dir;
};

// One visit of the game screen's state over a saved record: the persistent managers the game
// state calls, an analytics recorder that notes the save file's bytes at each event, and the
// visit's GameInfo, made at the first use so that a test can script draws before.
class InGameVisit {
 public:
  explicit InGameVisit(const Cache::Local::User& stored,
                       std::filesystem::path content = testing_support::RepoPath("Content"))
      : e(Options(std::move(content))) {
    file = e.DataDir() / "Caches" / "Local" / "UserData.bytes";
    recorder = &game_test::WatchingRecorder::Install(*e, [this] { return Bytes(file); });
    engine::Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
    statics->AddComponent<AppLocalizeManager>();
    statics->AddComponent<AppCacheManager>();
    statics->AddComponent<AppFirebaseManager>();
    e->CreateObject("Sound")->AddComponent<AppSoundManager>();
    AppCacheManager::Instance()->Local().User().Save(stored);
    before = Bytes(file);
  }

  Scripts::Game::Scenes::InGame::GameInfo& Game() {
    if (!game) game = std::make_unique<Scripts::Game::Scenes::InGame::GameInfo>();
    return *game;
  }
  engine::Random& Rand() { return e->GetDevice().Rand(); }
  Cache::Local::User& Record() { return AppCacheManager::Instance()->Local().User().Data(); }
  // The record as the save file holds it, read by a cache of its own.
  Cache::Local::User Saved() {
    LocalCache fresh(std::string(AppCacheManager::Dir), AppCacheManager::Instance()->Local().User().Options());
    return fresh.User().Data();
  }
  // The image path of every cell of the current game.
  std::vector<std::string> Cells() {
    const int32_t g = Game().GridSize();
    std::vector<std::string> paths;
    for (int32_t i = 0; i < g * g; ++i) paths.push_back(Game().GetNodeImagePath(i));
    return paths;
  }
  // The voices the finish can draw: one draw scripted at each index, and one past the end,
  // which the random source clamps to the last index, so a longer list shows.
  std::vector<std::string> Voices(size_t expected) {
    std::vector<std::string> names;
    for (size_t k = 0; k <= expected; ++k) {
      Rand().ScriptInts({static_cast<int>(k)});
      names.push_back(Game().GetAudioClipName());
    }
    return names;
  }

  testing_support::TestEngine e;
  std::filesystem::path file;
  game_test::WatchingRecorder* recorder = nullptr;
  std::string before;

 private:
  static testing_support::TestEngine::Options Options(std::filesystem::path content) {
    testing_support::TestEngine::Options o;
    o.content = std::move(content);
    return o;
  }

  std::unique_ptr<Scripts::Game::Scenes::InGame::GameInfo> game;
};

}  // namespace ingame_test
