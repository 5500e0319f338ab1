/*
 * Gives the On fade its own type for AppFadeManager's lookup.
 */
#pragma once

#include "Application/Scripts/System/App/AppFade/AppFadeBase.h"

class AppFadeOn : public AppFadeBase {
  ENGINE_COMPONENT(AppFadeOn)
};
