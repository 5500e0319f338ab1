#pragma once

#include <memory>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Image.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// One grid-size button: its face, the selection marker laid over it and its own tap sound.
class ButtonGrid : public engine::Component {
  ENGINE_COMPONENT(ButtonGrid)

 public:
  static void Fields(engine::FieldTable& t);

  ButtonExt& Button() { return button; }
  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }

  // The marker at full size when selected, at scale zero otherwise.
  void SetSelected(bool isActive);

 private:
  ButtonExt button;
  engine::Ref<engine::Image> imageOn;
  std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace Scripts::Game::Scenes::Title
