/*
 * Gives the Chara fade its own type for AppFadeManager's lookup.
 */
#pragma once

#include "Application/Scripts/System/App/AppFade/AppFadeBase.h"

class AppFadeChara : public AppFadeBase {
  ENGINE_COMPONENT(AppFadeChara)
};
