#pragma once

#include <functional>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"
#include "Platform/Engine/UI/Image.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// An idle wait of one second once started; no layout uses it.
class TitleMain : public engine::Component {
  ENGINE_COMPONENT(TitleMain)

 public:
  static void Fields(engine::FieldTable& t);

 protected:
  void Start() override;

 private:
  static engine::Routine wait(std::function<void()> action);
  static void next() {}

  engine::Ref<engine::Image> m_img;
};

}  // namespace Scripts::Game::Scenes::Title
