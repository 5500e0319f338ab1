/*
 * Holds the references to the title's buttons, badge and start captions and hands them out; it
 * adds no listeners itself. Fields names the members for the engine's field table, and the
 * accessors and the two badge setters work on what those references point to.
 */
#pragma once

#include <string>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// The title's buttons: start, how to play, the collection and the other games, with the
// new-character badge on the collection button.
class CtrlButton : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::Title::CtrlButton)

 public:
  static void Fields(engine::FieldTable& t);

  // Returned by reference, so a listener added through it lands on this panel's own button and not
  // on a copy.
  ButtonExt& ButtonStart() { return buttonStart; }
  ButtonExt& ButtonHowTo() { return buttonHowTo; }
  ButtonExt& ButtonSetting() { return buttonSetting; }
  ButtonExt& ButtonAppInfo() { return buttonAppInfo; }
  // Get yields a plain pointer that can be null, so a caller has to test it.
  engine::Object* ImageNewOjisan() const { return imageNewOjisan.Get(); }
  engine::Text* LabelNewOjisan() const { return labelNewOjisan.Get(); }
  engine::Text* TextButtonStartSingleStart() const { return textButtonStartSingleStart.Get(); }
  engine::Text* TextButtonStartMultiStart() const { return textButtonStartMultiStart.Get(); }

  void SetActiveImageNewOjisan(bool enable) { imageNewOjisan->SetActive(enable); }
  void SetlabelNewOjisan(std::string str) { labelNewOjisan->SetText(std::move(str)); }

 private:
  ButtonExt buttonStart;
  ButtonExt buttonHowTo;
  ButtonExt buttonSetting;
  ButtonExt buttonAppInfo;
  engine::Ref<engine::Object> imageNewOjisan;
  engine::Ref<engine::Text> labelNewOjisan;
  engine::Ref<engine::Text> textButtonStartSingleStart;
  engine::Ref<engine::Text> textButtonStartMultiStart;
};

}  // namespace Scripts::Game::Scenes::Title
