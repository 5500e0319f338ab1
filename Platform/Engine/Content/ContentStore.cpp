/*
 * Holds the untemplated half of the asset store: path checks, prefetching and the retention of
 * released assets. An asset moves between three tables under one key of type and path: prefetch
 * jobs, the cache of loaded assets, and the kept ones that nobody uses but that stay decoded. A
 * load looks in the cache, then the kept ones, then the jobs, so a key sits in one table at a
 * time. ReleaseUnused moves assets the other way and trims the kept ones to the byte budget, which
 * keptBytes_ must match exactly.
 */
#include "Platform/Engine/Content/ContentStore.h"

#include <algorithm>
#include <chrono>
#include <future>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/DecodePool.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Content/Template.h"

namespace engine {

struct ContentStore::Prefetches {
  std::map<Key, std::future<Decoded>> jobs;
  DecodePool pool;  // after the jobs: its threads end before the futures go
};

ContentStore::ContentStore(std::filesystem::path root, size_t keepReleasedBytes)
    : root_(std::move(root)), keepBytes_(keepReleasedBytes), prefetches_(std::make_unique<Prefetches>()) {}

ContentStore::~ContentStore() = default;

bool ContentStore::Prefetching(const Key& key) const { return prefetches_->jobs.count(key) > 0; }

void ContentStore::StartPrefetch(Key key, std::function<Decoded()> decode) {
  // Shared because a packaged_task can only be moved, while the std::function that Post takes must
  // be copyable.
  auto job = std::make_shared<std::packaged_task<Decoded()>>(std::move(decode));
  prefetches_->jobs[std::move(key)] = job->get_future();
  prefetches_->pool.Post([job] { (*job)(); });
}

// Rebuilds the path part by part, dropping empty parts and ".": "./a/./b" gives "a/b", while
// "a/../b" is refused with "a" already in `out`, so `out` counts only on true. A path such as "./"
// has nothing left and is refused too.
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
  // With an error code the check does not throw; a failed lookup counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / (key + std::string(extension)), ec);
}

namespace {

// The strings among a component's field values, records and lists included.
void FieldStrings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) FieldStrings(item, out);
  }
}

void ComponentStrings(const nlohmann::json& object, std::vector<std::string>& out) {
  if (!object.is_object()) return;
  if (auto components = object.find("components"); components != object.end() && components->is_array()) {
    for (const auto& component : *components) {
      if (!component.is_object()) continue;
      for (const auto& [field, value] : component.items()) {
        // Only the component's own "type" is passed over; a "type" inside a nested record is still
        // collected.
        if (field != "type") FieldStrings(value, out);
      }
    }
  }
  if (auto children = object.find("children"); children != object.end() && children->is_array()) {
    for (const auto& child : *children) ComponentStrings(child, out);
  }
}

}  // namespace

void ContentStore::PrefetchPictures(const Template& source) {
  std::vector<std::string> strings;
  ComponentStrings(source.Root(), strings);
  std::sort(strings.begin(), strings.end());
  strings.erase(std::unique(strings.begin(), strings.end()), strings.end());
  // Strings that are not picture paths need no filtering here: Prefetch ignores whatever names no
  // file.
  for (const auto& path : strings) Prefetch<Sprite>(path);
}

std::vector<std::string> ContentStore::PrefetchedPaths() const {
  std::vector<std::string> paths;
  for (const auto& [key, job] : prefetches_->jobs) paths.push_back(key.second);
  return paths;
}

std::optional<ContentStore::Decoded> ContentStore::TakePrefetched(const Key& key) {
  auto& jobs = prefetches_->jobs;
  auto it = jobs.find(key);
  if (it == jobs.end()) return std::nullopt;
  // Taken out and erased before the wait, because a future can be read only once and a spent one
  // must not stay where KeepPrefetched would poll it.
  std::future<Decoded> job = std::move(it->second);
  jobs.erase(it);
  return job.get();
}

void ContentStore::KeepPrefetched() {
  auto& jobs = prefetches_->jobs;
  for (auto it = jobs.begin(); it != jobs.end();) {
    // A wait of zero only polls, so jobs still decoding stay for a later load and the caller is
    // not held up.
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Decoded done = it->second.get();
    if (done.asset) {
      if (const size_t bytes = done.asset->DecodedBytes(); bytes > 0 && bytes <= keepBytes_) {
        // Load sets the path only on assets it has just read, not on those it takes back from the
        // kept ones, so it must be set here.
        done.asset->path_ = it->first.second;
        keptBytes_ += bytes;
        kept_[it->first] = {std::move(done.asset), releases_};
      }
    }
    it = jobs.erase(it);
  }
}

std::vector<std::string> ContentStore::CachedPaths() const {
  std::vector<std::string> paths;
  paths.reserve(cache_.size());
  for (const auto& [key, asset] : cache_) paths.push_back(key.second);
  return paths;
}

size_t ContentStore::ReleaseUnused() {
  size_t released = 0;
  // Everything released in this call shares one number, which orders the kept assets by age.
  ++releases_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of one means that only the cache still holds it.
    if (it->second.use_count() != 1) {
      ++it;
      continue;
    }
    // An asset bigger than the whole budget is let go at once; keeping it would push out all the
    // others first.
    if (const size_t bytes = it->second->DecodedBytes(); bytes > 0 && bytes <= keepBytes_) {
      keptBytes_ += bytes;
      kept_[it->first] = {std::move(it->second), releases_};
    }
    it = cache_.erase(it);
    ++released;
  }
  KeepPrefetched();
  // Over the budget the longest released go first.
  while (keptBytes_ > keepBytes_) {
    // The total is above zero here, so there is at least one kept asset to find.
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
  // Must take off the same size that was added when it was kept, or the budget drifts.
  keptBytes_ -= asset->DecodedBytes();
  kept_.erase(it);
  cache_[key] = asset;
  return asset;
}

void ContentStore::ReportOnce(const std::string& key, const std::string& message, LogLevel level) {
  if (reported_.insert(key).second) Log::Write(level, message);
}

}  // namespace engine
