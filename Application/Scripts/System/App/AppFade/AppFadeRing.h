/*
 * Gives the Ring fade its own type for AppFadeManager's lookup.
 */
#pragma once

#include "Application/Scripts/System/App/AppFade/AppFadeBase.h"

class AppFadeRing : public AppFadeBase {
  ENGINE_COMPONENT(AppFadeRing)
};
