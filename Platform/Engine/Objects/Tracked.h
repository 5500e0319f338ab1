#pragma once

#include <memory>

namespace engine {

// Base of everything the engine owns and code refers to weakly (objects, components).
// Its life token outlives it only through weak references, which then read as none.
class Tracked {
 public:
  struct Life {
    bool alive = true;
  };

  Tracked() : life_(std::make_shared<Life>()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  // False from the moment the engine destroys it (the memory may linger to a safe point).
  bool IsAlive() const { return life_->alive; }
  std::weak_ptr<const Life> LifeToken() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_;
};

}  // namespace engine
