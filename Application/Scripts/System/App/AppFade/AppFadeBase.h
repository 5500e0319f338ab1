#pragma once

#include <functional>

#include "Application/Scripts/System/App/AppFade/IAppFade.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

// A fade object's behaviour: its controller's "In" and "Out" states, each played once.
class AppFadeBase : public engine::Component, public IAppFade {
 public:
  static void Fields(engine::FieldTable& t);

  void In(std::function<void()> finish_) override;
  void Out(std::function<void()> finish_) override;

 protected:
  engine::Ref<engine::Animator> m_anim;
};
