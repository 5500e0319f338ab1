#pragma once

#include <memory>

#include "App/AppOptions.h"
#include "Platform/Engine/Device/LinkOpener.h"

// What opens the game's links in this run: the desktop's browser when a player is at the
// window; the log in offscreen and scripted runs, which have no one to read the page.
class AppLinkOpener {
 public:
  static std::unique_ptr<engine::LinkOpener> Make(const AppOptions& options, bool offscreen);
};
