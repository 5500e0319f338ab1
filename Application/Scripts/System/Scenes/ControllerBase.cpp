/*
 * Gives controllers their default set-up and passes a full-screen ad on to ManagerBase's shared
 * routine with the common Loading overlay, or with none when no IAppSceneCommon is registered.
 */
#include "Application/Scripts/System/Scenes/ControllerBase.h"

#include "Application/Scripts/System/App/IAppSceneCommon.h"
#include "Application/Scripts/System/Registered.h"
#include "Application/Scripts/System/Scenes/ManagerBase.h"
#include "Platform/Engine/Engine.h"

engine::Routine ControllerBase::Init(SceneArgs param_) {
  (void)param_;
  co_await engine::NextFrame{};
}

engine::Routine ControllerBase::OnAwake() {
  // Set before onAwake is awaited, so IsOnAwake already reads true while the derived set-up is
  // still running.
  m_isOnAwake = true;
  co_await onAwake();
  co_await engine::NextFrame{};
}

engine::Object* ControllerBase::Clone(engine::Object* go_) {
  if (!go_) return nullptr;
  engine::Object* copy = GetEngine().Instantiate(*go_, go_->Parent());
  if (!copy) return nullptr;
  copy->SetLocalPosition(go_->LocalPosition());
  copy->SetLocalScale(go_->LocalScale());
  return copy;
}

engine::Routine ControllerBase::AdsMobShow(std::shared_ptr<IFullScreenAd> adsBase_, Action onClose_) {
  IAppSceneCommon* common = Registered<IAppSceneCommon>::Get();
  return ManagerBase::AdsMobShowBehind(common ? common->Loading() : nullptr, std::move(adsBase_), std::move(onClose_));
}
