/*
 * Starts an offscreen SDL backend, then builds an engine that owns it, throwing the backend's
 * error text if creation fails.
 */
#include "Tests/Platform/Engine/Backend/Sdl/SdlTestEngine.h"

#include <stdexcept>
#include <string>

#include "Tests/Support/TestEngine.h"

namespace testing_support {

SdlTestEngine::SdlTestEngine(engine::SdlBackend::Options options) {
  options.offscreen = true;
  std::string error;
  auto backend = engine::SdlBackend::Create(options, error);
  if (!backend) throw std::runtime_error(error);
  // Keep the raw pointer now: the move into settings below leaves the local one null.
  sdl = backend.get();
  engine::EngineSettings settings;
  settings.contentRoot = RepoPath("Tests/Platform/Engine/Backend/Sdl/Content");
  settings.device.dataDir = data.Path();
  settings.device.seed = 1;
  settings.backend = std::move(backend);
  e = std::make_unique<engine::Engine>(std::move(settings));
}

}  // namespace testing_support
