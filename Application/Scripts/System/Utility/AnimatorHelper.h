#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"

// Drives one object's animation controller from a routine: each frame it sets a named
// state's normalised time, paced by the length of the clip of the same name. At most one
// routine drives a driver; a new play ends the one it replaces before it begins.
class AnimatorHelper : public engine::Component {
  ENGINE_COMPONENT(AnimatorHelper)

 public:
  // The driver on the animator's object, added when there is none.
  static AnimatorHelper* Get(engine::Animator* animator_);
  static AnimatorHelper* Get(engine::Object* obj_);

  // Plays the state once from its start; result_ runs when it has played to its end or was
  // stopped or replaced. Without a controller, or without a clip to pace it, it completes at once.
  void Play(std::string stateName_, std::function<void()> result_);
  // Loops the state (back and forth with reciprocate_) until stopped; shows a hidden object.
  void PlayLoop(std::string stateName_, bool reciprocate_);
  // The driving routine ends at its next step.
  void Stop();

  float NormalizedTime() const { return m_normalizedTime; }
  const std::string& ClipName() const { return m_clipName; }

 private:
  bool hasController() const;
  void lookup(const std::string& stateName_);
  float step() const;
  void show(float normalizedTime_);
  // The common beginning; false when a later play has replaced this one meanwhile.
  bool begun(uint64_t generation_);
  engine::Routine playRoutine(std::function<void()> result_, uint64_t generation_);
  engine::Routine loopRoutine(uint64_t generation_);
  engine::Routine reciprocateRoutine(uint64_t generation_);
  engine::Routine waitToBegin();

  engine::Ref<engine::Animator> m_anim;
  float m_normalizedTime = 0;
  float m_sign = 1;
  bool m_stop = false;
  std::string m_clipName;
  std::shared_ptr<engine::AnimationClip> m_clip;
  bool m_isFirst = true;
  uint64_t m_generation = 0;
};
