#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Setting {

// One character in the collection list: his picture as a button, his name, the selection
// marker and, while he is locked, what unlocks him. The screen decides what each shows.
class NodeOjisan : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::Setting::NodeOjisan)

 public:
  static void Fields(engine::FieldTable& t);

  int32_t OjisanId() const { return ojisanId; }
  void SetOjisanId(int32_t value_) { ojisanId = value_; }
  ButtonExt& ButtonOjisan() { return buttonOjisan; }
  engine::Object* SelectedOjisan() const { return selectedOjisan.Get(); }
  engine::Text* LabelOjisan() const { return labelOjisan.Get(); }
  engine::Text* LabelOpen() const { return labelOpen.Get(); }

  // Each sets its label's text and fits it to its box.
  void SetLabelOjisan(std::string text_);
  void SetLavelOpen(std::string text_);
  void SetActiveLabelOpen(bool flag_);
  void UpdateScale(engine::Text& label_);
  void IsSelected(bool flag_);
  void SetOjisan(std::shared_ptr<engine::Sprite> sprite_);
  // True shows the picture as a black silhouette.
  void SetOjisanMask(bool flag_);
  // Our labels break lines only at "\n", so there is no word wrapping to switch: the
  // layout's own line breaks stay, whatever the flag.
  void Wrapping(bool flag_);

 private:
  engine::Ref<engine::Object> selectedOjisan;
  engine::Ref<engine::Text> labelOjisan;
  ButtonExt buttonOjisan;
  engine::Ref<engine::Text> labelOpen;
  int32_t ojisanId = 0;
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};

}  // namespace Scripts::Game::Scenes::Setting
