#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace share {

// The phone's share sheet, which this platform does not have: each share is kept, for tests to
// read, and written to the log as one line. The outcome (shared, cancelled) is never known.
class ShareSheet {
 public:
  struct Item {
    std::string text;
    std::string link;
    std::filesystem::path image;  // empty: no image
    bool operator==(const Item&) const = default;
  };

  void Share(std::string text, std::string link, std::filesystem::path image);
  const std::vector<Item>& Shared() const { return shared_; }

 private:
  std::vector<Item> shared_;
};

}  // namespace share
