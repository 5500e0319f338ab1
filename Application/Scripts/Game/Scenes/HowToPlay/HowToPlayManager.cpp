/*
 * Builds and runs the how-to-play screen. OnAwake borrows the shared header, creates the layout
 * and fills in its texts, leaving the panel at zero scale until In brings it to full size. Leaving
 * goes through SetButtonBack, which the header calls and which requests the Title scene.
 */
#include "Application/Scripts/Game/Scenes/HowToPlay/HowToPlayManager.h"

#include <stdexcept>

#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/Objects/Object.h"

namespace Scripts::Game::Scenes::HowToPlay {

void HowToPlayManager::In(std::function<void()>) {
  // Relies on OnAwake having created the layout.
  CtrlMiddle& middle = howToPlayUi->CtrlMiddle();
  middle.Owner().SetLocalScale({1, 1, 1});
  // A normalized position of 1 is the top of the content, 0 the bottom.
  if (engine::ScrollRect* scroller = middle.Scroller()) scroller->SetVerticalNormalizedPosition(1);
}

void HowToPlayManager::Out(std::function<void()>) { throw std::logic_error("HowToPlayManager::Out is not implemented"); }
void HowToPlayManager::InBack(std::function<void()>) { throw std::logic_error("HowToPlayManager::InBack is not implemented"); }
void HowToPlayManager::OutBack(std::function<void()>) { throw std::logic_error("HowToPlayManager::OutBack is not implemented"); }

engine::Routine HowToPlayManager::OnAwake() {
  auto* localize = AppLocalizeManager::Required();
  const auto strings = localize ? localize->StringDataList() : nullptr;
  // This points into strings, so the two must stay in scope together. Without texts the screen
  // still opens: the header keeps its label and the panel the text of its layout.
  const ::Game::System::Data::HowToPlay* texts = strings ? &strings->howToPlay : nullptr;
  auto* common = AppSceneCommon::Instance();
  if (CommonMain* main = common ? common->Main() : nullptr) {
    main->ShowHeader(texts ? &texts->title : nullptr, *this, &HowToPlayManager::SetButtonBack);
  }

  auto* resources = AppResourceManager::Required();
  engine::Object* layout = resources ? resources->CreatePrefab(AppConst::Path::Prefab::HowToPlay::Ui, CanvasUI()) : nullptr;
  howToPlayUi = layout ? layout->GetComponent<HowToPlayUI>() : nullptr;
  CtrlMiddle& middle = howToPlayUi->CtrlMiddle();
  if (texts) {
    middle.SetTextlabel1(texts->label1);
    middle.SetTextlabel2(texts->label2);
    middle.SetTextlabel3(texts->label3);
    middle.SetTextlabel4(texts->label4);
  }
  // Zero scale makes the panel invisible while its object stays active.
  middle.Owner().SetLocalScale({0, 0, 0});
  co_await engine::NextFrame{};
}

// Passed to ShowHeader as the back action, so it runs on a press only while this manager is alive.
void HowToPlayManager::SetButtonBack() {
  if (auto* sound = AppSoundManager::Required()) sound->PlayBack();
  if (auto* scenes = AppSceneManager::Required()) scenes->Next(AppSceneType::SceneType::Title);
}

}  // namespace Scripts::Game::Scenes::HowToPlay
