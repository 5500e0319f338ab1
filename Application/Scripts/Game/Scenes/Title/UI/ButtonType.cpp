/*
 * Draws the selected state of a cast-type button and puts character sprites on its images.
 * Selection changes two things together: the marker's scale and the tint shared by the characters
 * and their card.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/ButtonType.h"

#include <algorithm>

#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Objects/Object.h"

namespace Scripts::Game::Scenes::Title {

void ButtonType::SetImageOjisan(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  // The shorter list sets the limit: with three images and one sprite, only image 0 changes.
  const size_t n = std::min(imageOjisans.size(), sprites.size());
  for (size_t i = 0; i < n; ++i) imageOjisans[i]->SetSprite(sprites[i]);
}

void ButtonType::SetSelected(bool isActive) {
  const float s = isActive ? 1.0f : 0.0f;
  imageOn->Owner().SetLocalScale({s, s, s});
  const engine::Color tint = isActive ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
  for (const auto& image : imageOjisans) image->SetColor(tint);
  // The card is optional, hence the null test; imageOn is dereferenced without one and must be
  // wired.
  if (engine::Image* plate = imagePlate.Get()) plate->SetColor(tint);
}

void ButtonType::Fields(engine::FieldTable& t) {
  t.Field("button", &ButtonType::button)
      .Field("imageOn", &ButtonType::imageOn)
      .Field("imagePlate", &ButtonType::imagePlate)
      .Field("imageOjisans", &ButtonType::imageOjisans)
      .Field("audioClip", &ButtonType::audioClip);
}

}  // namespace Scripts::Game::Scenes::Title
