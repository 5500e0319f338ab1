#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// Whole-file writes done on a thread of their own, so a frame never waits for the disk's
// flush. Writes land in the order given; a write queued while an older one to the same path
// still waits replaces it, so the newest bytes always win and a slow disk never falls behind
// by more than one write per file. Drain waits for everything queued; the destructor drains,
// so a clean exit loses nothing. A failed write is logged; the next write of the file tries
// again with whole new bytes.
class FileWriter {
 public:
  using WriteFunction = std::function<bool(const std::filesystem::path&, std::string_view, std::string& error)>;

  // `write` does one durable write (AtomicFile::Write unless a test gives another).
  explicit FileWriter(WriteFunction write = {});
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void Write(const std::filesystem::path& path, std::string bytes);
  void Drain();

  // What became of the writes of one path so far; waits for those queued first.
  struct Tally {
    int written = 0;
    int failed = 0;
  };
  Tally Results(const std::filesystem::path& path);

 private:
  struct Job {
    std::filesystem::path path;
    std::string bytes;
  };

  void Run();

  WriteFunction write_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::map<std::filesystem::path, Tally> tallies_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: started once everything it reads exists
};

}  // namespace engine
