#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace engine {

// The ears of the scene: sound is mixed to the output only while an active, enabled listener
// exists. The game keeps one; a second is reported.
class AudioListener : public Component {
  ENGINE_COMPONENT(AudioListener)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
