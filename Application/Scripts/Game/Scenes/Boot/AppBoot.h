#pragma once

#include "Platform/Engine/Objects/Component.h"

// The first scene's one component: builds the persistent managers when it is created and, on
// its first frame, makes sure a saved record exists, sets the volumes and hands over to the
// scene manager (Common, then Title).
class AppBoot : public engine::Component {
  ENGINE_COMPONENT(AppBoot)

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void createFirstRecord();
};
