/*
 * Shows a grid-size button's selection by scaling its marker between one and zero, so the marker
 * object itself is not deactivated; Fields binds the wired members by name.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/ButtonGrid.h"

#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

namespace Scripts::Game::Scenes::Title {

void ButtonGrid::SetSelected(bool isActive) {
  const float s = isActive ? 1.0f : 0.0f;
  imageOn->Owner().SetLocalScale({s, s, s});
}

void ButtonGrid::Fields(engine::FieldTable& t) {
  t.Field("button", &ButtonGrid::button).Field("imageOn", &ButtonGrid::imageOn).Field("audioClip", &ButtonGrid::audioClip);
}

}  // namespace Scripts::Game::Scenes::Title
