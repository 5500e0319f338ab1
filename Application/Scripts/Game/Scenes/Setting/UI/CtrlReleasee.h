#pragma once

#include <string>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Setting {

// One section of the collection list: a caption and the container whose layout arranges the
// section's characters.
class CtrlReleasee : public engine::Component {
  ENGINE_COMPONENT(CtrlReleasee)

 public:
  static void Fields(engine::FieldTable& t);

  engine::Text* Label() const { return label.Get(); }
  engine::Object* CtrlNodes() const { return ctrlNodes.Get(); }

  // The section's own flag, whatever its parents show.
  bool ActiveSelf() const { return Owner().ActiveSelf(); }
  void SetActive(bool flag_) { Owner().SetActive(flag_); }
  // Sets the caption and fits it to its box.
  void SetLabel(std::string text_);
  // Places the object in the node container.
  void SetNode(engine::Object* node_);
  void UpdateScale(engine::Text& label_);

 private:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Object> ctrlNodes;
  // Not layout data: labels only ever shrink.
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};

}  // namespace Scripts::Game::Scenes::Setting
