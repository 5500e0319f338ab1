/*
 * Finds assets by moving them between three places: prefetch jobs, the cache, and released assets
 * kept decoded. A load looks in the cache, then among the kept, then takes a prefetch, and reads
 * the file itself only when those have nothing. ReleaseUnused moves unheld assets and finished
 * prefetches to the kept ones, then trims those to their byte budgets. The maps have no lock, so
 * calls must come from one thread at a time; workers hand their results back through futures.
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
  std::map<Key, std::future<Decoded>, KeyLess> jobs;
  DecodePool pool;  // after the jobs: its threads end before the futures go
};

ContentStore::ContentStore(std::filesystem::path root, size_t keepReleasedBytes)
    : root_(std::move(root)), keepBytes_(keepReleasedBytes), prefetches_(std::make_unique<Prefetches>()) {}

ContentStore::~ContentStore() = default;

bool ContentStore::Prefetching(const Key& key) const { return prefetches_->jobs.count(key) > 0; }

void ContentStore::StartPrefetch(Key key, std::function<Decoded()> decode) {
  // std::function must be copyable and a packaged_task is not, so the job shares one. What the
  // decode throws is stored in the future and comes out of get(), not on the worker thread.
  auto job = std::make_shared<std::packaged_task<Decoded()>>(std::move(decode));
  prefetches_->jobs[std::move(key)] = job->get_future();
  prefetches_->pool.Post([job] { (*job)(); });
}

bool ContentStore::Normalise(std::string_view path, std::string& out) {
  out.clear();
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // The bound includes the end, where substr still gives an empty part: "a//b/" splits into "a",
  // "", "b" and "", and the empty ones are skipped. A refused path may leave its first parts in
  // out, so out counts only on true.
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
  // Any field string is a candidate, and Prefetch drops those that name no picture file. Removing
  // repeats spares a file check for each.
  std::sort(strings.begin(), strings.end());
  strings.erase(std::unique(strings.begin(), strings.end()), strings.end());
  for (const auto& path : strings) Prefetch<Sprite>(path);
}

namespace {

// Shown copies are cached under the picture's path and their size, after a separator that
// normalised paths do not hold.
std::string ShownKey(const std::string& path, int width, int height) {
  return path + '\x1f' + std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace

bool ContentStore::IsShown(const Key& key) { return key.second.find('\x1f') != std::string::npos; }

std::shared_ptr<Sprite> ContentStore::Reduce(Sprite::Reducer reducer, std::shared_ptr<Sprite> picture, int width,
                                             int height) {
  // A null picture passes through, so a failed load stays a failure. One side too large is enough
  // to keep the whole: a 200x100 picture asked for at 100x120 stays as it is, at 200x50 it is
  // reduced.
  if (!picture || width > picture->Width() || height > picture->Height() ||
      (width == picture->Width() && height == picture->Height())) {
    return picture;
  }
  auto reduced = (reducer ? reducer : &Sprite::ReduceByArea)(*picture, width, height);
  // A list's faces stay for the run: their clear margins are not worth keeping.
  return reduced ? Sprite::WithoutClearMargins(reduced) : picture;
}

std::shared_ptr<Sprite> ContentStore::LoadShown(std::string_view path, int width, int height) {
  std::string key;
  if (!Normalise(path, key) || width <= 0 || height <= 0) return Load<Sprite>(path);
  const Key shownKey{std::type_index(typeid(Sprite)), ShownKey(key, width, height)};
  if (auto it = cache_.find(shownKey); it != cache_.end()) return std::static_pointer_cast<Sprite>(it->second);
  if (auto kept = Unkeep(shownKey)) return std::static_pointer_cast<Sprite>(kept);
  const std::string file = key + std::string(Sprite::kExtension);
  std::shared_ptr<Sprite> shown;
  if (auto prefetched = TakePrefetched(shownKey)) {
    shown = std::static_pointer_cast<Sprite>(prefetched->asset);
    if (!shown) {
      // The job is used up by now, so a later call decodes afresh. Load reports under the same
      // file name, so a failure is logged once between the two.
      ReportOnce(file, prefetched->error.empty() ? file + ": cannot be loaded" : prefetched->error);
      return nullptr;
    }
  } else {
    const Key wholeKey{std::type_index(typeid(Sprite)), key};
    std::shared_ptr<Sprite> whole;
    // When the whole picture is at hand or being decoded, reducing it saves a second decode. Load
    // reports its own failures, so the null check below is silent.
    if (cache_.count(wholeKey) || kept_.count(wholeKey) || Prefetching(wholeKey)) {
      whole = Load<Sprite>(key);
    } else {
      // Decoded for the copy alone: the whole picture is not kept.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(root_ / file, ec)) {
        ReportOnce(file, "missing asset: " + file, LogLevel::Info);
        return nullptr;
      }
      std::string error;
      whole = Sprite::LoadFile(root_ / file, *this, error);
      if (!whole) ReportOnce(file, error.empty() ? (root_ / file).string() + ": cannot be loaded" : error);
    }
    if (!whole) return nullptr;
    shown = Reduce(reducer_, std::move(whole), width, height);
  }
  shown->path_ = key;
  cache_[shownKey] = shown;
  return shown;
}

void ContentStore::PrefetchShown(std::string_view path, int width, int height) {
  std::string key;
  if (!Normalise(path, key) || width <= 0 || height <= 0) return;
  Key shownKey{std::type_index(typeid(Sprite)), ShownKey(key, width, height)};
  if (cache_.count(shownKey) || kept_.count(shownKey) || Prefetching(shownKey)) return;
  auto file = root_ / (key + std::string(Sprite::kExtension));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  // The reducer is copied into the job, so a later SetPictureReducer neither changes it nor races
  // with the worker.
  StartPrefetch(std::move(shownKey), [this, file = std::move(file), width, height, reducer = reducer_] {
    Decoded done;
    done.asset = Reduce(reducer, Sprite::LoadFile(file, *this, done.error), width, height);
    return done;
  });
}

void ContentStore::Keep(const Key& key, std::shared_ptr<Asset> asset) {
  const size_t bytes = asset->DecodedBytes();
  const bool shown = IsShown(key);
  // A picture larger than its whole budget would push out the others and then itself, so it is
  // refused here. DecodedBytes must not change while an asset is kept: Unkeep and TrimKept
  // subtract it again from unsigned totals.
  if (bytes == 0 || bytes > (shown ? keepShownBytes_ : keepBytes_)) return;
  (shown ? keptShownBytes_ : keptBytes_) += bytes;
  kept_[key] = {std::move(asset), releases_};
}

void ContentStore::TrimKept(bool shown) {
  size_t& kept = shown ? keptShownBytes_ : keptBytes_;
  const size_t budget = shown ? keepShownBytes_ : keepBytes_;
  // Whole and shown pictures share the map but not a budget, so only entries of the asked kind
  // count. With a budget of 24 and three entries of 10, the total of 30 drops to 20 once the
  // oldest goes. Equal stamps go in key order.
  while (kept > budget) {
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (IsShown(it->first) == shown && (oldest == kept_.end() || it->second.released < oldest->second.released)) {
        oldest = it;
      }
    }
    if (oldest == kept_.end()) return;
    kept -= oldest->second.asset->DecodedBytes();
    kept_.erase(oldest);
  }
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
  // Taken out of the map before the wait, so the key is free for a new prefetch even if get()
  // throws.
  std::future<Decoded> job = std::move(it->second);
  jobs.erase(it);
  return job.get();
}

void ContentStore::KeepPrefetched() {
  auto& jobs = prefetches_->jobs;
  for (auto it = jobs.begin(); it != jobs.end();) {
    // A zero wait only polls: jobs still decoding stay for a later load or release.
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Decoded done = it->second.get();
    if (done.asset) {
      const std::string& key = it->first.second;
      // Unkeep does not set the path, so it is set here, without the size suffix. A key with no
      // separator gives npos and stays whole.
      done.asset->path_ = key.substr(0, key.find('\x1f'));
      Keep(it->first, std::move(done.asset));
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
  // Raised first, so what is kept in this call has the newest stamp and is trimmed last.
  ++releases_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of one is the cache's own reference.
    if (it->second.use_count() != 1) {
      ++it;
      continue;
    }
    Keep(it->first, std::move(it->second));
    it = cache_.erase(it);
    ++released;
  }
  KeepPrefetched();
  TrimKept(false);
  TrimKept(true);
  return released;
}

std::shared_ptr<Asset> ContentStore::Unkeep(const Key& key) {
  auto it = kept_.find(key);
  if (it == kept_.end()) return nullptr;
  std::shared_ptr<Asset> asset = std::move(it->second.asset);
  (IsShown(key) ? keptShownBytes_ : keptBytes_) -= asset->DecodedBytes();
  kept_.erase(it);
  cache_[key] = asset;
  return asset;
}

void ContentStore::ReportOnce(const std::string& key, const std::string& message, LogLevel level) {
  // The set is never cleared, so only the first message for a key is written, whatever its level.
  if (reported_.insert(key).second) Log::Write(level, message);
}

}  // namespace engine
