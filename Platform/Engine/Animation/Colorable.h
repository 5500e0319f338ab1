#pragma once

#include "Platform/Engine/Math/Color.h"

namespace engine {

// A component whose colour animation clips can drive (images and text labels implement it).
class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
