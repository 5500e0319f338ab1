/*
 * Plays a dialog's show and hide states through AnimatorHelper and keeps input off meanwhile. In
 * and Out go through play, which counts each animation in m_pending until its completion runs. A
 * dialog disabled or destroyed before that finds the count above zero and turns input back on
 * itself.
 */
#include "Application/Scripts/System/UI/UIDialog.h"

#include "Application/Scripts/System/App/IAppSceneCommon.h"
#include "Application/Scripts/System/Registered.h"
#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace {

void CollisionAll(bool enable) {
  if (auto* common = Registered<IAppSceneCommon>::Get()) common->CollisionAll(enable);
}

}  // namespace

void UIDialog::Awake() {
  OnAwakePrev();
  Owner().SetActive(false);
  OnAwake();
}

void UIDialog::Start() { OnStart(); }

void UIDialog::In(std::function<void()> result_) {
  OnIn();
  if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
  CollisionAll(false);
  play(clipIn, [result_] {
    if (result_) result_();
    CollisionAll(true);
  });
}

void UIDialog::Out(std::function<void()> result_) {
  OnOut();
  CollisionAll(false);
  engine::Ref<engine::Object> self = &Owner();
  play(clipOut, [self, result_] {
    if (engine::Object* o = self.Get()) o->SetActive(false);
    CollisionAll(true);
    if (result_) result_();
  });
}

void UIDialog::play(const std::string& state_, std::function<void()> done_) {
  ++m_pending;
  engine::Ref<UIDialog> self = this;
  auto done = [self, done_] {
    // Counted down before done_ runs, so when Out's completion hides the dialog, OnDisable does
    // not count that animation as pending. The check above zero covers a completion that arrives
    // after releaseInput cleared the count.
    if (UIDialog* d = self.Get(); d && d->m_pending > 0) --d->m_pending;
    done_();
  };
  if (AnimatorHelper* driver = AnimatorHelper::Get(m_anim.Get())) {
    driver->Play(state_, done);
  } else {
    done();
  }
}

void UIDialog::releaseInput() {
  if (m_pending == 0) return;
  m_pending = 0;
  CollisionAll(true);
}

void UIDialog::OnDisable() { releaseInput(); }

void UIDialog::OnDestroy() { releaseInput(); }

void UIDialog::Fields(engine::FieldTable& t) { t.Field("m_anim", &UIDialog::m_anim); }
