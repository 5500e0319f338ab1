#pragma once

#include <functional>

#include "Application/Scripts/Game/Scenes/HowToPlay/UI/HowToPlayUI.h"
#include "Application/Scripts/System/Scenes/ManagerBase.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"

namespace Scripts::Game::Scenes::HowToPlay {

// The how-to-play screen: the four texts in a scrolling panel, the header's title and its
// back button to the title.
class HowToPlayManager : public ManagerBase {
  ENGINE_COMPONENT(HowToPlayManager)

 public:
  // Shows the panel scrolled to its top.
  void In(std::function<void()> action) override;
  void Out(std::function<void()> action) override;
  void InBack(std::function<void()> action) override;
  void OutBack(std::function<void()> action) override;
  // Builds the panel hidden; In shows it.
  engine::Routine OnAwake() override;

  HowToPlayUI* HowToPlayUi() const { return howToPlayUi.Get(); }

 private:
  void SetButtonBack();

  engine::Ref<HowToPlayUI> howToPlayUi;
};

}  // namespace Scripts::Game::Scenes::HowToPlay
