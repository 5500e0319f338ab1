#pragma once

#include <cstdint>
#include <functional>

// The actions an ad runs as the service reports on it. Any of them may be empty.
class IAdsEvent {
 public:
  using Action = std::function<void()>;
  using FailedAction = std::function<void(int32_t)>;

  virtual ~IAdsEvent() = default;

  virtual Action OnClose() const = 0;
  virtual void SetOnClose(Action value_) = 0;
  virtual Action OnComplete() const = 0;
  virtual void SetOnComplete(Action value_) = 0;
  virtual Action OnLoaded() const = 0;
  virtual void SetOnLoaded(Action value_) = 0;
  virtual Action OnStop() const = 0;
  virtual void SetOnStop(Action value_) = 0;
  virtual FailedAction OnFailed() const = 0;
  virtual void SetOnFailed(FailedAction value_) = 0;
};
