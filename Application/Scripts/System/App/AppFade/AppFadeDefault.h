/*
 * Gives the Default fade its own type for AppFadeManager's lookup.
 */
#pragma once

#include "Application/Scripts/System/App/AppFade/AppFadeBase.h"

class AppFadeDefault : public AppFadeBase {
  ENGINE_COMPONENT(AppFadeDefault)
};
