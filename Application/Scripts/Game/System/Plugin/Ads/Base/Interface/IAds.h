#pragma once

// What a screen does with an ad: make it ready, ask for one, show it, let it go.
class IAds {
 public:
  virtual ~IAds() = default;

  virtual void Init() = 0;
  virtual void Load() = 0;
  virtual void Release() = 0;
  virtual void Show() = 0;
};
