#pragma once

#include <memory>

#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Engine.h"
#include "Tests/Support/TempDir.h"

namespace testing_support {

// An engine drawing offscreen through SDL, on the SDL tests' own content, with a data folder
// of its own; throws when SDL cannot start.
class SdlTestEngine {
 public:
  explicit SdlTestEngine(engine::SdlBackend::Options options = {});

  TempDir data;
  engine::SdlBackend* sdl = nullptr;
  std::unique_ptr<engine::Engine> e;
};

}  // namespace testing_support
