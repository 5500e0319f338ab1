#pragma once

#include <vector>

#include "Platform/Engine/Objects/Ref.h"

namespace engine {

class Animator;

// The animators whose states advance by themselves; the frame loop's animation phase steps
// them in the order they began.
class AnimatorSystem {
 public:
  void Add(Animator& animator);
  void Advance(float deltaTime);
  size_t RunningCount() const { return running_.size(); }

 private:
  std::vector<Ref<Animator>> running_;
};

}  // namespace engine
