#pragma once

#include <string_view>

// Links handed to the system browser.
class URL {
 public:
  // False when the device refused the link (only http and https are opened) or has no engine.
  static bool Open(std::string_view url_);
};
