#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

namespace game_test {

// An analytics recorder that also notes what a test wants to know at the moment each event
// arrives (the save file's bytes, whether a sound has started), to tell what came first.
class WatchingRecorder : public analytics::AnalyticsRecorder {
 public:
  WatchingRecorder(engine::MainThreadQueue& queue, std::function<std::string()> look)
      : AnalyticsRecorder(queue), look_(std::move(look)) {}

  // Takes the engine's analytics slot; the game's analytics manager must not be made yet.
  static WatchingRecorder& Install(engine::Engine& e, std::function<std::string()> look) {
    auto recorder = std::make_shared<WatchingRecorder>(e.MainThread(), std::move(look));
    WatchingRecorder& held = *recorder;
    e.Singletons().Provide<analytics::AnalyticsService>(std::move(recorder));
    return held;
  }

  // What the look gave as each event arrived, in event order.
  const std::vector<std::string>& Seen() const { return seen_; }

 protected:
  void Record(const analytics::AnalyticsEvent& event) override {
    seen_.push_back(look_());
    AnalyticsRecorder::Record(event);
  }

 private:
  std::function<std::string()> look_;
  std::vector<std::string> seen_;
};

}  // namespace game_test
