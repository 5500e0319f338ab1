#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Application/Scripts/Game/Scenes/Title/UI/CtrlType.h"
#include "Application/Scripts/Game/Scenes/Title/UI/TitleUI.h"
#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/System/App/AppSceneType.h"
#include "Application/Scripts/System/Scenes/ManagerBase.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"
#include "Platform/Engine/UI/Text.h"

namespace Scripts::Game::Scenes::Title {

// The title screen: on every entry it releases the characters the angry count has reached,
// builds the layout from the record and asks for a new banner; its buttons save the two
// choices and lead to the other screens, or open the other-games page.
class TitleManager : public ManagerBase {
  ENGINE_COMPONENT(TitleManager)

 public:
  void In(std::function<void()> action) override;
  void Out(std::function<void()> action) override;
  void InBack(std::function<void()> action) override;
  void OutBack(std::function<void()> action) override;
  engine::Routine OnAwake() override;

  TitleUI* TitleUi() const { return titleUi.Get(); }

  // Saves the choices, hides the banner and changes to the screen with {"Rand": mixed cast}.
  void SceneChange(AppSceneType::SceneType sceneType);
  void DataSave();
  void SetText();
  void SetButtonCover();
  void SetButtonStart();
  void SetButtonHowTo();
  void SetButtonSetting();
  void SetButtonAppInfo();
  // Appends the ids the angry count releases, with the one-time migration rule on the badge,
  // one event per id and one save after them; nothing at all when none is due.
  void ReleseOjisan();
  // The one-time rule on the badge of a record that gets released ids before it has run.
  static void CheckDataMigration(Cache::Local::User& record, const ::Game::System::Data::OjisanDataList& ojisanDataList,
                                 const std::vector<int32_t>& diffList);
  void UpdateScale(engine::Text& label);

  // The cast-type buttons' images: [the selected character], [three picked characters]. A
  // record naming no character shows the first released one instead; never throws.
  static CtrlType::SpriteList GetSpriteList(const Cache::Local::User& user);

 private:
  // The record the cache holds, looked up anew so a deleted record is never kept.
  static const Cache::Local::User& user();

  engine::Ref<TitleUI> titleUi;
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};

}  // namespace Scripts::Game::Scenes::Title
