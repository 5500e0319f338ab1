/*
 * Chooses the logging opener when the display, a switch or a script rules out a player.
 */
#include "App/AppLinkOpener.h"

std::unique_ptr<engine::LinkOpener> AppLinkOpener::Make(const AppOptions& options, bool offscreen) {
  if (offscreen || options.offscreen || options.script) return std::make_unique<engine::LogLinkOpener>();
  return std::make_unique<engine::SystemLinkOpener>();
}
