#pragma once

#include <functional>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Image.h"

namespace engine {
class FieldTable;
}  // namespace engine

// An overlay that runs one action on a tap and hides itself.
class CommonLoadFailed : public engine::Component {
  ENGINE_COMPONENT(CommonLoadFailed)

 public:
  static void Fields(engine::FieldTable& t);

  std::function<void()> OnTouch;

  void SetUp();
  void Play();

 private:
  engine::Ref<engine::Image> m_img;
};
