#pragma once

#include <memory>
#include <vector>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Image.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// One cast-type button: its face, the selection marker, the character images it shows on
// their card, and its own tap sound.
class ButtonType : public engine::Component {
  ENGINE_COMPONENT(ButtonType)

 public:
  static void Fields(engine::FieldTable& t);

  ButtonExt& Button() { return button; }
  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }
  const std::vector<engine::Ref<engine::Image>>& ImageOjisans() const { return imageOjisans; }

  // Image i shows sprites_[i]; an image without a sprite to match keeps the one it has.
  void SetImageOjisan(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  // The marker grows to full size and the characters brighten when selected, with the card
  // they stand on: unselected, the option dims as a whole.
  void SetSelected(bool isActive);

 private:
  ButtonExt button;
  engine::Ref<engine::Image> imageOn;
  engine::Ref<engine::Image> imagePlate;
  std::vector<engine::Ref<engine::Image>> imageOjisans;
  std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace Scripts::Game::Scenes::Title
