#pragma once

#include <string>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Setting {

// The texts under the list: the player's angry count and a fixed line.
class CtrlBottom : public engine::Component {
  ENGINE_COMPONENT(CtrlBottom)

 public:
  static void Fields(engine::FieldTable& t);

  engine::Text* TextCryCount() const { return textCryCount.Get(); }
  engine::Text* TextRelease() const { return textRelease.Get(); }

  // Each sets its label's text and fits it to its box.
  void SetText(std::string text_);
  void SetTextRelease(std::string text_);
  void UpdateScale(engine::Text& label_);

 private:
  engine::Ref<engine::Text> textCryCount;
  engine::Ref<engine::Text> textRelease;
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};

}  // namespace Scripts::Game::Scenes::Setting
