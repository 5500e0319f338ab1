#pragma once

#include <string>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::HowToPlay {

// The scrolling panel with the four explanation texts.
class CtrlMiddle : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::HowToPlay::CtrlMiddle)

 public:
  static void Fields(engine::FieldTable& t);

  engine::ScrollRect* Scroller() const { return scroller.Get(); }

  // Each sets its label's text and fits it into the label's box.
  void SetTextlabel1(std::string str) { setText(label1, std::move(str)); }
  void SetTextlabel2(std::string str) { setText(label2, std::move(str)); }
  void SetTextlabel3(std::string str) { setText(label3, std::move(str)); }
  void SetTextlabel4(std::string str) { setText(label4, std::move(str)); }
  void UpdateScale(engine::Text& label);

 private:
  void setText(const engine::Ref<engine::Text>& label, std::string str);

  engine::Ref<engine::ScrollRect> scroller;
  engine::Ref<engine::Text> label1;
  engine::Ref<engine::Text> label2;
  engine::Ref<engine::Text> label3;
  engine::Ref<engine::Text> label4;
  // Not layout data: labels only ever shrink.
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};

}  // namespace Scripts::Game::Scenes::HowToPlay
