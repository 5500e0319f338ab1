#pragma once

#include <functional>

// A time limit an ad could keep; no ad keeps one.
class IAdsTime {
 public:
  virtual ~IAdsTime() = default;

  virtual std::function<void()> OnTimeOut() const = 0;
  virtual void SetOnTimeOut(std::function<void()> value_) = 0;
  virtual float TimeOutSeconds() const = 0;
  virtual void SetTimeOutSeconds(float value_) = 0;
  virtual void TimeUpdate(float delta_) = 0;
};
