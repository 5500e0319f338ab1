#pragma once

#include <stdexcept>

namespace engine {

// Thrown when code reaches through a reference whose target is gone; the engine's boundary
// around updates, callbacks and routines catches and logs it.
class NullReference : public std::logic_error {
 public:
  NullReference() : std::logic_error("reference to a destroyed or missing object") {}
};

}  // namespace engine
