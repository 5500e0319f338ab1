#pragma once

#include "Platform/Engine/Objects/Component.h"

// The first scene's one component: when it is created, tells the framework what of the game it
// cannot name (the ad dialog's template, what each screen prefetches) and builds the persistent
// managers; on its first frame, makes sure a saved record exists, sets the volumes and hands
// over to the scene manager (Common, then Title).
class AppBoot : public engine::Component {
  ENGINE_COMPONENT(AppBoot)

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void registerWithFramework();
  static void createFirstRecord();
};
