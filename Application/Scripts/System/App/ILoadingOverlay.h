#pragma once

// A full-screen overlay the framework puts up while a screen loads or an ad is on its way.
class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;

  virtual void Play() = 0;
  // Hides a shown overlay; nothing when it is hidden.
  virtual void Stop() = 0;
};
