#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Engine/Content/Asset.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Log.h"

namespace engine {

class Template;

// Assets by content path (no extension) under one root folder, cached by normalised path and
// type. One error policy: a missing, unreadable or wrong-type asset yields none and is logged
// once per path; it is never an empty success. A missing file is an ordinary answer (callers
// ask for optional assets), so it is logged as information; a file that is there but cannot be
// read is an error. Pictures can be prefetched: decoded on worker threads ahead of the frame
// that loads them, which then only takes them (or waits for the rest of their decoding); the
// load reports what is wrong exactly as it would have.
class ContentStore {
 public:
  // Released pictures up to this many bytes stay decoded, newest first, so the
  // screen a player goes back to does not decode them again.
  static constexpr size_t kKeepReleasedBytes = 24u << 20;
  // Pictures reduced to the size they are shown (LoadShown) are small: this many bytes of them
  // stay, so that the faces of a long list are decoded once a run.
  static constexpr size_t kKeepShownBytes = 96u << 20;

  explicit ContentStore(std::filesystem::path root, size_t keepReleasedBytes = kKeepReleasedBytes);
  // Waits for the decoding under way; what was not begun is dropped.
  ~ContentStore();
  ContentStore(const ContentStore&) = delete;
  ContentStore& operator=(const ContentStore&) = delete;

  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    static_assert(std::is_base_of_v<Asset, T>);
    std::string key;
    if (!Normalise(path, key)) {
      ReportOnce(std::string(path), "content path \"" + std::string(path) + "\" is not a plain relative path");
      return nullptr;
    }
    const auto cacheKey = std::make_pair(std::type_index(typeid(T)), key);
    if (auto it = cache_.find(cacheKey); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
    if (auto kept = Unkeep(cacheKey)) return std::static_pointer_cast<T>(kept);
    const auto file = root_ / (key + std::string(T::kExtension));
    std::string error;
    std::shared_ptr<T> asset;
    if (auto prefetched = TakePrefetched(cacheKey)) {
      asset = std::static_pointer_cast<T>(prefetched->asset);
      error = std::move(prefetched->error);
    } else {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) {
        ReportOnce(key + std::string(T::kExtension), "missing asset: " + key + std::string(T::kExtension), LogLevel::Info);
        return nullptr;
      }
      asset = T::LoadFile(file, *this, error);
    }
    if (!asset) {
      ReportOnce(key + std::string(T::kExtension), error.empty() ? file.string() + ": cannot be loaded" : error);
      return nullptr;
    }
    asset->path_ = key;
    cache_[cacheKey] = asset;
    return asset;
  }

  // Starts decoding the asset on a worker thread, for a Load in a later frame. Only for types
  // whose LoadFile uses nothing but the file (kDecodesOnAnyThread). Says nothing and does
  // nothing for a path that is cached, kept, under way, or names no file: the Load says it.
  template <class T>
  void Prefetch(std::string_view path) {
    static_assert(T::kDecodesOnAnyThread);
    std::string key;
    if (!Normalise(path, key)) return;
    auto cacheKey = std::make_pair(std::type_index(typeid(T)), key);
    if (cache_.count(cacheKey) || kept_.count(cacheKey) || Prefetching(cacheKey)) return;
    auto file = root_ / (key + std::string(T::kExtension));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    // Such a LoadFile is given the store but does not touch it.
    StartPrefetch(std::move(cacheKey), [this, file = std::move(file)] {
      Decoded done;
      done.asset = T::LoadFile(file, *this, done.error);
      return done;
    });
  }
  // A picture reduced to width x height pixels, for one always shown at that size (a list's
  // cards): decoded once and reduced by the picture reducer, and only the reduced copy cached
  // and, once released, kept (kKeepShownBytes). A size not below the picture's gives the whole
  // picture. Errors are reported as Load reports them.
  std::shared_ptr<Sprite> LoadShown(std::string_view path, int width, int height);
  // The same decoded and reduced on a worker thread, for a LoadShown in a later frame.
  void PrefetchShown(std::string_view path, int width, int height);
  // How pictures are reduced; by default Sprite::ReduceByArea.
  void SetPictureReducer(Sprite::Reducer reducer) { reducer_ = reducer; }

  // Every picture a template's components name (string fields that are content paths of
  // PNG files), prefetched.
  void PrefetchPictures(const Template& source);
  // The prefetched assets not yet loaded (decoded or under way), in order.
  std::vector<std::string> PrefetchedPaths() const;

  bool Exists(std::string_view path, std::string_view extension) const;
  const std::filesystem::path& Root() const { return root_; }
  // Drops every cached asset that nothing else holds (the decoded ones into the kept few);
  // returns how many went.
  size_t ReleaseUnused();
  size_t CachedCount() const { return cache_.size(); }
  // The paths of the cached assets, in order: what a screen left held.
  std::vector<std::string> CachedPaths() const;
  size_t KeptBytes() const { return keptBytes_ + keptShownBytes_; }

  // "a//b/" -> "a/b"; refuses absolute paths and "..".
  static bool Normalise(std::string_view path, std::string& out);

 private:
  using Key = std::pair<std::type_index, std::string>;
  // Paths first: they mostly differ early, where comparing types compares their names.
  struct KeyLess {
    bool operator()(const Key& a, const Key& b) const {
      if (const int c = a.second.compare(b.second); c != 0) return c < 0;
      return a.first < b.first;
    }
  };
  struct Decoded {
    std::shared_ptr<Asset> asset;
    std::string error;
  };
  struct Kept {
    std::shared_ptr<Asset> asset;
    uint64_t released = 0;
  };
  static bool IsShown(const Key& key);
  static std::shared_ptr<Sprite> Reduce(Sprite::Reducer reducer, std::shared_ptr<Sprite> picture, int width, int height);
  // Into the kept ones, when its budget allows a picture of its size.
  void Keep(const Key& key, std::shared_ptr<Asset> asset);
  // Over either budget, the longest released go first.
  void TrimKept(bool shown);

  void ReportOnce(const std::string& key, const std::string& message, LogLevel level = LogLevel::Error);
  // A released asset taken back into the cache, or none.
  std::shared_ptr<Asset> Unkeep(const Key& key);
  struct Prefetches;  // the worker threads and what they decode
  bool Prefetching(const Key& key) const;
  void StartPrefetch(Key key, std::function<Decoded()> decode);
  // The prefetch of the key, waited for and no longer held, or none.
  std::optional<Decoded> TakePrefetched(const Key& key);
  // Decoded prefetches never loaded join the kept ones; failed ones are dropped unsaid.
  void KeepPrefetched();

  std::filesystem::path root_;
  std::map<Key, std::shared_ptr<Asset>, KeyLess> cache_;
  std::map<Key, Kept, KeyLess> kept_;
  size_t keepBytes_;
  size_t keptBytes_ = 0;
  size_t keepShownBytes_ = kKeepShownBytes;
  size_t keptShownBytes_ = 0;
  Sprite::Reducer reducer_ = nullptr;
  uint64_t releases_ = 0;
  std::set<std::string> reported_;
  // Last, so that its threads are gone before anything they could reach.
  std::unique_ptr<Prefetches> prefetches_;
};

}  // namespace engine
