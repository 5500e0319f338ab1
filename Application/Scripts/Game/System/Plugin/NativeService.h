#pragma once

#include <future>
#include <memory>
#include <thread>

// The holder beside the share component for answers from the device's native services. No
// instances are made, and nothing creates, sets or reads the tracking-consent answer.
class NativeService {
 public:
  NativeService() = delete;

  // The one-shot source of a yes/no tracking-consent answer; none is ever made.
  static inline const std::shared_ptr<std::promise<bool>> AttTcs{};

  // The thread that first touched the class, where native answers are to be handed back.
  static std::thread::id Context() {
    static const std::thread::id first = std::this_thread::get_id();
    return first;
  }
};
