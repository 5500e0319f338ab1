#pragma once

#include "Platform/Engine/Animation/Colorable.h"
#include "Platform/Engine/Objects/Component.h"

namespace testing_support {

// The smallest component with a colour, so animation tests need no UI.
class TestTint : public engine::Component, public engine::Colorable {
  ENGINE_COMPONENT(TestTint)

 public:
  engine::Color GetColor() const override { return color_; }
  void SetColor(engine::Color color) override { color_ = color; }

 private:
  engine::Color color_ = engine::Color::White();
};

}  // namespace testing_support
