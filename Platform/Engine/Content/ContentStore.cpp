#include "Platform/Engine/Content/ContentStore.h"

#include <algorithm>

namespace engine {

bool ContentStore::Normalise(std::string_view path, std::string& out) {
  out.clear();
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    auto part = path.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out.append(part);
    }
    start = end + 1;
  }
  return !out.empty();
}

bool ContentStore::Exists(std::string_view path, std::string_view extension) const {
  std::string key;
  if (!Normalise(path, key)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / (key + std::string(extension)), ec);
}

std::vector<std::string> ContentStore::CachedPaths() const {
  std::vector<std::string> paths;
  paths.reserve(cache_.size());
  for (const auto& [key, asset] : cache_) paths.push_back(key.second);
  return paths;
}

size_t ContentStore::ReleaseUnused() {
  size_t released = 0;
  ++releases_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.use_count() != 1) {
      ++it;
      continue;
    }
    if (const size_t bytes = it->second->DecodedBytes(); bytes > 0 && bytes <= keepBytes_) {
      keptBytes_ += bytes;
      kept_[it->first] = {std::move(it->second), releases_};
    }
    it = cache_.erase(it);
    ++released;
  }
  // Over the budget the longest released go first.
  while (keptBytes_ > keepBytes_) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const auto& a, const auto& b) { return a.second.released < b.second.released; });
    keptBytes_ -= oldest->second.asset->DecodedBytes();
    kept_.erase(oldest);
  }
  return released;
}

std::shared_ptr<Asset> ContentStore::Unkeep(const Key& key) {
  auto it = kept_.find(key);
  if (it == kept_.end()) return nullptr;
  std::shared_ptr<Asset> asset = std::move(it->second.asset);
  keptBytes_ -= asset->DecodedBytes();
  kept_.erase(it);
  cache_[key] = asset;
  return asset;
}

void ContentStore::ReportOnce(const std::string& key, const std::string& message, LogLevel level) {
  if (reported_.insert(key).second) Log::Write(level, message);
}

}  // namespace engine
