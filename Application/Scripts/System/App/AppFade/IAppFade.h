#pragma once

#include <functional>

// One fade: "Out" before a screen goes, "In" once the next one is loaded.
class IAppFade {
 public:
  virtual ~IAppFade() = default;
  virtual void In(std::function<void()> finish_) = 0;
  virtual void Out(std::function<void()> finish_) = 0;
};
