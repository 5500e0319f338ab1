/*
 * Moves whole-file writes off the caller's thread, onto one worker fed by a queue under a mutex.
 * Write queues a job and wakes Run, which takes jobs from the front, writes each with the mutex
 * released and then counts the outcome per path. Drain and Results sleep on idle_ until the queue
 * is empty and no write is under way.
 */
#include "Platform/Engine/Device/FileWriter.h"

#include <algorithm>

#include "Platform/Engine/Device/AtomicFile.h"
#include "Platform/Engine/Log.h"

namespace engine {

FileWriter::FileWriter(WriteFunction write)
    : write_(write ? std::move(write) : WriteFunction(&AtomicFile::Write)), thread_([this] { Run(); }) {}

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();  // the worker empties the queue before it stops
}

void FileWriter::Write(const std::filesystem::path& path, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    // A job Run has already taken is no longer here, so newer bytes for its path are queued behind
    // it.
    auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.path == path; });
    if (waiting != queue_.end()) {
      waiting->bytes = std::move(bytes);
    } else {
      queue_.push_back({path, std::move(bytes)});
    }
  }
  wake_.notify_one();
}

void FileWriter::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

FileWriter::Tally FileWriter::Results(const std::filesystem::path& path) {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  const auto found = tallies_.find(path);
  return found == tallies_.end() ? Tally{} : found->second;
}

void FileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Covers the job that has left the queue but is not yet on disk; without it Drain could return
    // mid-write.
    busy_ = true;
    lock.unlock();
    std::string error;
    const bool written = write_(job.path, job.bytes, error);
    if (!written) Log::Error(job.path.string() + " not saved: " + error);
    lock.lock();
    Tally& tally = tallies_[job.path];
    ++(written ? tally.written : tally.failed);
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
