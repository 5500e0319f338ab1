#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "Application/Scripts/System/App/ILoadingOverlay.h"
#include "Application/Scripts/System/App/SceneArgs.h"
#include "Application/Scripts/System/Scenes/IFullScreenAd.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"

class ControllerBase;
// The game's rewarded-ad dialog, the type CreateDialog hands over unless told another.
class UIDialogAds;

// Base of the screen managers: the screen's canvases and arguments, its entry and exit
// operations, the set-up routine its root awaits, and the two shared steps: making the
// rewarded-ad dialog and showing a full-screen ad behind the ad loading overlay.
class ManagerBase : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Object* CanvasMain() const { return m_canvasMain.Get(); }
  void SetCanvasMain(engine::Object* canvas_) { m_canvasMain = canvas_; }
  engine::Object* CanvasBg() const { return m_canvasBg.Get(); }
  void SetCanvasBg(engine::Object* canvas_) { m_canvasBg = canvas_; }
  engine::Object* CanvasUI() const { return m_canvasUI.Get(); }
  void SetCanvasUI(engine::Object* canvas_) { m_canvasUI = canvas_; }
  engine::Object* CanvasSystem() const { return m_canvasSystem.Get(); }
  void SetCanvasSystem(engine::Object* canvas_) { m_canvasSystem = canvas_; }
  const OptionalSceneArgs& Args() const { return m_args; }
  void SetArgs(OptionalSceneArgs args_) { m_args = std::move(args_); }
  virtual std::function<void(engine::Object*)> SetParent() const { return m_setParent; }
  virtual void SetParent(std::function<void(engine::Object*)> value_) { m_setParent = std::move(value_); }

  virtual void In(Action action_) = 0;
  virtual void Out(Action action_) = 0;
  virtual void InBack(Action action_) = 0;
  virtual void OutBack(Action action_) = 0;
  // Builds the screen while its loading overlay is up; the base only waits a frame.
  virtual engine::Routine OnAwake();

  // Runs backButtonAction with the action, when one is set.
  void BackButtonAction(Action action_);
  // Makes the rewarded-ad dialog (the template the game named with SetAdsDialog) under the
  // parent and hands its Dialog component to finishDel_ a frame later.
  template <class Dialog = UIDialogAds>
  engine::Routine CreateDialog(std::type_identity_t<std::function<void(Dialog*)>> finishDel_,
                               engine::Ref<engine::Object> parent_);
  // Shows a full-screen ad whose load the caller asked for; onClose_ runs once it is over, or at
  // once when it failed or ads may not be requested. Start it on this manager.
  engine::Routine AdsMobShow(std::shared_ptr<IFullScreenAd> adsBase_, Action onClose_);

  // AdsMobShow behind the given overlay; the controllers' form uses the other one.
  static engine::Routine AdsMobShowBehind(engine::Ref<ILoadingOverlay> overlay_, std::shared_ptr<IFullScreenAd> adsBase_,
                                          Action onClose_);

  // The template path (below the template folder) of the dialog CreateDialog makes; the game
  // names it at start-up.
  static void SetAdsDialog(std::string path_);

 protected:
  engine::Ref<ControllerBase> currentController;
  std::function<void(Action)> backButtonAction;

 private:
  // CreateDialog's steps that need no dialog type: the new instance under the parent (none
  // without a template or a loader), and the report of a template without the dialog.
  static engine::Object* createAdsDialog(engine::Object* parent_);
  static void noAdsDialog();

  engine::Ref<engine::Object> m_canvasMain;
  engine::Ref<engine::Object> m_canvasBg;
  engine::Ref<engine::Object> m_canvasUI;
  engine::Ref<engine::Object> m_canvasSystem;
  std::function<void(engine::Object*)> m_setParent;
  OptionalSceneArgs m_args;
};

template <class Dialog>
engine::Routine ManagerBase::CreateDialog(std::type_identity_t<std::function<void(Dialog*)>> finishDel_,
                                          engine::Ref<engine::Object> parent_) {
  if (!finishDel_) throw std::invalid_argument("CreateDialog needs the action that takes the dialog");
  engine::Object* made = createAdsDialog(parent_.Get());
  engine::Ref<Dialog> dialog = made ? made->GetComponent<Dialog>() : nullptr;
  co_await engine::NextFrame{};
  if (Dialog* d = dialog.Get()) {
    finishDel_(d);
  } else {
    noAdsDialog();
  }
}
