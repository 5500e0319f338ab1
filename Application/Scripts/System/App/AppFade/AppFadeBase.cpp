/*
 * Plays an animator state through its AnimatorHelper and passes the finish action along; when no
 * helper is found the action runs at once, so a caller waiting on it still goes on.
 */
#include "Application/Scripts/System/App/AppFade/AppFadeBase.h"

#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace {

void PlayOnce(engine::Animator* anim, const char* state, std::function<void()> finish) {
  if (AnimatorHelper* driver = AnimatorHelper::Get(anim)) {
    driver->Play(state, std::move(finish));
  } else if (finish) {
    finish();
  }
}

}  // namespace

void AppFadeBase::In(std::function<void()> finish_) { PlayOnce(m_anim.Get(), "In", std::move(finish_)); }

void AppFadeBase::Out(std::function<void()> finish_) { PlayOnce(m_anim.Get(), "Out", std::move(finish_)); }

void AppFadeBase::Fields(engine::FieldTable& t) { t.Field("m_anim", &AppFadeBase::m_anim); }
