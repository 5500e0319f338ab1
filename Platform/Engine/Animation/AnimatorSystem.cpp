#include "Platform/Engine/Animation/AnimatorSystem.h"

#include "Platform/Engine/Animation/Animator.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
  if (animator.queued_) return;
  animator.queued_ = true;
  running_.emplace_back(&animator);
}

void AnimatorSystem::Advance(float deltaTime) {
  // Plays begun by a clip event in this phase start advancing in the next frame.
  const size_t count = running_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Animator* a = running_[i].Get();
    if (a && a->Advance(deltaTime)) {
      running_[kept++] = running_[i];
    } else if (a) {
      a->queued_ = false;
    }
  }
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept), running_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace engine
