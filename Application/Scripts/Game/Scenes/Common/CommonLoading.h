#pragma once

#include <memory>
#include <vector>

#include "Application/Scripts/System/App/ILoadingOverlay.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Image.h"

namespace engine {
class FieldTable;
}  // namespace engine

// A full-screen overlay with the selected character, looping "Normal" while it shows.
class CommonLoading : public engine::Component, public ILoadingOverlay {
  ENGINE_COMPONENT(CommonLoading)

 public:
  static void Fields(engine::FieldTable& t);

  void SetUp();
  // Puts the sprite into every character image (none clears them).
  void SetImage(std::shared_ptr<engine::Sprite> sprite_);
  void Play() override;
  void Stop() override;
  bool IsShown() const;

 private:
  engine::Ref<engine::Animator> m_anim;
  std::vector<engine::Ref<engine::Image>> images;
};
