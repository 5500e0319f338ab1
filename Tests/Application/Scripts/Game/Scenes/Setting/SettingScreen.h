#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace setting_test {

using Scripts::Game::Scenes::Setting::NodeOjisan;
using Scripts::Game::Scenes::Setting::SettingManager;

// One character of a fixture catalogue, made from the real character of that id (his sprites,
// names and voices) with the order and unlock rule the test gives.
struct Character {
  int id;
  int sortNo;
  int openType;  // AppConst::OpenType
  int countAngry;
};

inline std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real content with the character list replaced: every folder is linked, and the data
// folder holds the fixture list beside links to the real text tables.
class FixtureContent {
 public:
  explicit FixtureContent(const std::vector<Character>& cast) {
    namespace fs = std::filesystem;
    const fs::path real = testing_support::RepoPath("Content");
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() != "ScriptableObject") fs::create_directory_symlink(entry.path(), dir.Path() / entry.path().filename());
    }
    const fs::path data = dir.Path() / "ScriptableObject";
    fs::create_directory(data);
    for (const auto& entry : fs::directory_iterator(real / "ScriptableObject")) {
      if (entry.path().filename() == "OjisanDataList.json") continue;
      if (entry.is_directory()) {
        fs::create_directory_symlink(entry.path(), data / entry.path().filename());
      } else {
        fs::create_symlink(entry.path(), data / entry.path().filename());
      }
    }
    nlohmann::json list = nlohmann::json::parse(Bytes(real / "ScriptableObject" / "OjisanDataList.json"));
    nlohmann::json chosen = nlohmann::json::array();
    for (const Character& c : cast) {
      for (const auto& record : list["data"]["ojisanDatas"]) {
        if (record["id"] != c.id) continue;
        nlohmann::json r = record;
        r["sortNo"] = c.sortNo;
        r["openType"] = c.openType;
        r["countAngry"] = c.countAngry;
        chosen.push_back(r);
      }
    }
    list["data"]["ojisanDatas"] = chosen;
    std::ofstream(data / "OjisanDataList.json") << list.dump();
  }
  const std::filesystem::path& Path() const { return dir.Path(); }

 private:
  testing_support::TempDir dir;
};

// The fixture cast: 3 is not listed, 4 and 5 share a sort number, 10 sorts first of all but
// is ad-locked, 11 is ad-locked too.
inline std::vector<Character> Cast() {
  return {{1, 10, 1, 0}, {2, 20, 1, 0}, {3, 25, 0, 0}, {4, 30, 1, 5}, {5, 30, 1, 9}, {10, 5, 2, 0}, {11, 50, 2, 0}};
}

constexpr const char* kBack = "Common/MainCanvas/CommonMain/Header/Back";
constexpr const char* kSettingButton = "Title/UICanvas/TitleUi/Buttons/Setting";

// The game booted to its title on a fixture catalogue; Enter opens the collection screen
// through the title's button, with the record the test set up.
class SettingScreen {
 public:
  explicit SettingScreen(const std::vector<Character>& cast = Cast(), testing_support::TestEngine::Options options = {})
      : content(cast), e(WithContent(std::move(options), content.Path())) {
    RegisterGameComponents(e->Components());
    EXPECT_TRUE(e->LoadScene("Boot"));
    EXPECT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !Changing(); }));
    file = e.DataDir() / "Caches" / "Local" / "UserData.bytes";
  }
  static testing_support::TestEngine::Options WithContent(testing_support::TestEngine::Options o, std::filesystem::path path) {
    o.content = std::move(path);
    return o;
  }
  static bool Changing() { return AppSceneManager::Instance()->IsChanging(); }
  static Cache::Local::User& Record() { return AppCacheManager::Instance()->Local().User().Data(); }
  // The record as the file holds it, read by a fresh cache.
  Cache::Local::User Saved() {
    LocalCache fresh(std::string(AppCacheManager::Dir), AppCacheManager::Instance()->Local().User().Options());
    return fresh.User().Data();
  }
  // Saves the record as the test set it, then opens the screen; returns the list's scale in
  // every frame of the change.
  std::vector<float> Enter() {
    AppCacheManager::Instance()->Local().User().Save(Record());
    std::vector<float> scales;
    e.Tap(kSettingButton);
    EXPECT_TRUE(e.StepUntil([&] {
      if (engine::Object* ui = e->FindByPath("Setting/UICanvas/SettingUi"); ui && Changing()) scales.push_back(ui->LocalScale().x);
      return AppSceneSetting::Instance() && !Changing();
    }));
    return scales;
  }
  SettingManager& Manager() { return *AppSceneSetting::Instance()->Manager(); }
  NodeOjisan* Node(int id) {
    for (const auto& n : Manager().NodeOjisanList()) {
      if (n.Get() && n->OjisanId() == id) return n.Get();
    }
    return nullptr;
  }
  // Taps the centre of the object as it is laid out now, in the next frame.
  void TapObject(const engine::Object& object) {
    engine::Vec2 at;
    ASSERT_TRUE(e->UI().ScreenPointOf(object, at)) << object.Name() << " is not shown";
    e.Headless().Tap(at);
    e.Step();
  }
  void TapNode(int id) {
    NodeOjisan* node = Node(id);
    ASSERT_NE(node, nullptr) << id;
    TapObject(node->ButtonOjisan().button->Owner());
  }
  // The clips sounding on the effect channels, in channel order.
  std::string Sounding() {
    std::string names;
    for (auto* child : e.Find("Statics/Sound").Children()) {
      auto* source = child->GetComponent<engine::AudioSource>();
      if (child->Name() == "SE" && source->IsPlaying() && source->Clip()) names += source->Clip()->Path() + " ";
    }
    return names;
  }

  FixtureContent content;
  engine::LogCapture log;
  testing_support::TestEngine e;
  std::filesystem::path file;
};

}  // namespace setting_test
