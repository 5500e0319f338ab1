/*
 * Drives an animator's states by hand, setting the normalized time each frame from a routine. Play
 * runs a state once and reports back; PlayLoop repeats it, either from the start or back and
 * forth. The routines share the clip, time and stop flag, so only one may run at a time: each
 * start raises m_stop and m_generation, and a routine that finds itself out of date ends.
 */
#include "Application/Scripts/System/Utility/AnimatorHelper.h"

#include "Platform/Engine/Engine.h"

AnimatorHelper* AnimatorHelper::Get(engine::Animator* animator_) {
  if (!animator_) return nullptr;
  return Get(&animator_->Owner());
}

AnimatorHelper* AnimatorHelper::Get(engine::Object* obj_) {
  if (!obj_) return nullptr;
  // Reusing the driver keeps one set of playback state per object, so a later Play can stop an
  // earlier one.
  if (auto* existing = obj_->GetComponent<AnimatorHelper>()) return existing;
  auto* helper = obj_->AddComponent<AnimatorHelper>();
  helper->m_anim = obj_->GetComponent<engine::Animator>();
  return helper;
}

bool AnimatorHelper::hasController() const {
  engine::Animator* anim = m_anim.Get();
  return anim && anim->Controller();
}

void AnimatorHelper::lookup(const std::string& stateName_) {
  m_clipName = stateName_;
  if (!m_anim) return;
  for (const auto& clip : m_anim->Clips()) {
    if (clip && clip->Name() == stateName_) {
      m_clip = clip;
      return;
    }
  }
}

float AnimatorHelper::step() const {
  // Without a length to pace it, a state plays in one step rather than never ending.
  if (!m_clip || m_clip->Length() <= 0) return 1.0f;
  // A frame of 0.02 seconds on a clip of 0.5 seconds advances the time by 0.04.
  return GetEngine().DeltaTime() / m_clip->Length();
}

void AnimatorHelper::show(float normalizedTime_) {
  if (engine::Animator* anim = m_anim.Get()) anim->Play(m_clipName, normalizedTime_);
}

void AnimatorHelper::Play(std::string stateName_, std::function<void()> result_) {
  if (!hasController()) {
    if (result_) result_();
    return;
  }
  // Ends the routine now running; the new one clears the flag in begun when it takes over.
  m_stop = true;
  lookup(stateName_);
  const uint64_t generation = ++m_generation;
  // result_ is copied, not moved, because it may still be needed below when the routine could not
  // run.
  engine::RoutineRef started = StartRoutine(playRoutine(result_, generation));
  // A hidden driver cannot run a routine; its caller still gets its completion.
  if (started.IsDone() && !Owner().ActiveInHierarchy() && result_) result_();
}

void AnimatorHelper::PlayLoop(std::string stateName_, bool reciprocate_) {
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
  m_stop = true;
  lookup(stateName_);
  const uint64_t generation = ++m_generation;
  if (reciprocate_) {
    StartRoutine(reciprocateRoutine(generation));
  } else {
    StartRoutine(loopRoutine(generation));
  }
}

void AnimatorHelper::Stop() { m_stop = true; }

engine::Routine AnimatorHelper::waitToBegin() {
  // The routine being replaced takes its next step in this frame, finds the stop and ends.
  if (!m_isFirst) co_await engine::NextFrame{};
}

bool AnimatorHelper::begun(uint64_t generation_) {
  // When several starts fall in one frame, only the newest passes; an older one must not clear
  // m_stop or reset the time.
  if (generation_ != m_generation) return false;
  m_normalizedTime = 0;
  m_stop = false;
  m_isFirst = false;
  return true;
}

// result_ is called on being replaced, stopped or finished, so a waiting caller is not left
// hanging. Both parameters are taken by value because the routine outlives the call that started
// it.
engine::Routine AnimatorHelper::playRoutine(std::function<void()> result_, uint64_t generation_) {
  co_await waitToBegin();
  if (!begun(generation_)) {
    if (result_) result_();
    co_return;
  }
  for (;;) {
    if (m_normalizedTime >= 1.0f) break;
    // Steps of 0.4 show 0.4, 0.8 and 1; the last pose stays for a frame before the loop ends.
    m_normalizedTime = std::min(m_normalizedTime + step(), 1.0f);
    show(m_normalizedTime);
    co_await engine::NextFrame{};
    if (m_stop || generation_ != m_generation) break;
  }
  if (result_) result_();
}

engine::Routine AnimatorHelper::loopRoutine(uint64_t generation_) {
  co_await waitToBegin();
  if (!begun(generation_)) co_return;
  while (!m_stop && generation_ == m_generation) {
    const float t = m_normalizedTime + step();
    if (t >= 1.0f) {
      show(1.0f);
      // The overshoot is dropped so that the end pose is shown on every pass: steps of 0.4 show
      // 0.4, 0.8, 1 and then 0.4 again.
      m_normalizedTime = 0;
    } else {
      show(t);
      m_normalizedTime = t;
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine AnimatorHelper::reciprocateRoutine(uint64_t generation_) {
  co_await waitToBegin();
  if (!begun(generation_)) co_return;
  // Starts forwards even if an earlier run was stopped on its way back.
  m_sign = 1;
  while (!m_stop && generation_ == m_generation) {
    // Each end is clamped and shown before the direction turns: steps of 0.4 show 0.4, 0.8, 1,
    // 0.6, 0.2, 0 and then 0.4.
    m_normalizedTime += step() * m_sign;
    if (m_normalizedTime >= 1.0f) {
      m_normalizedTime = 1.0f;
      m_sign = -m_sign;
    } else if (m_normalizedTime <= 0.0f) {
      m_normalizedTime = 0.0f;
      m_sign = -m_sign;
    }
    show(m_normalizedTime);
    co_await engine::NextFrame{};
  }
}
