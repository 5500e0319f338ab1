/*
 * Checks how FileWriter queues writes behind a busy disk, reports a failure and finishes its work
 * before it ends. Two tests give it SlowDisk's function, which notes each write as name=bytes and
 * holds it until Release, so the test controls what is queued meanwhile. The last test writes a
 * real file with the default function.
 */
#include "Platform/Engine/Device/FileWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "Platform/Engine/Device/AtomicFile.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::FileWriter;

// A disk whose first write waits until the test lets it finish; every write is noted.
class SlowDisk {
 public:
  FileWriter::WriteFunction Function() {
    return [this](const std::filesystem::path& path, std::string_view bytes, std::string& error) {
      std::unique_lock lock(mutex_);
      writes_.push_back(path.filename().string() + "=" + std::string(bytes));
      started_ = true;
      changed_.notify_all();
      // Waiting gives up the mutex, so Release can get in. released_ stays true, so later writes
      // pass without stopping.
      changed_.wait(lock, [this] { return released_; });
      if (bytes == "fail") {
        error = "disk full";
        return false;
      }
      return true;
    };
  }
  void WaitUntilBusy() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> Writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false, released_ = false;
  std::vector<std::string> writes_;
};

TEST(FileWriter, WritesLandInOrderAndTheNewestOfAFileWinsWhileTheDiskIsBusy) {
  // Declared before the writer and so destroyed after it: the write function points back to this
  // disk.
  SlowDisk disk;
  FileWriter writer(disk.Function());
  writer.Write("a", "1");
  // Without this wait "1" could still be queued, and "2" would replace it before it was written.
  disk.WaitUntilBusy();
  // Queued behind the write in progress: the second of "a" replaces the first, "b" keeps its place.
  writer.Write("a", "2");
  writer.Write("b", "x");
  writer.Write("a", "3");
  // Has to come before Drain, which would otherwise wait for a write that cannot finish.
  disk.Release();
  writer.Drain();
  EXPECT_EQ(disk.Writes(), (std::vector<std::string>{"a=1", "a=3", "b=x"}));
}

TEST(FileWriter, AFailedWriteIsLoggedAndTheNextWriteOfTheFileTriesAgain) {
  engine::LogCapture log;
  SlowDisk disk;
  disk.Release();
  FileWriter writer(disk.Function());
  writer.Write("record", "fail");
  writer.Drain();
  EXPECT_EQ(log.Count("record not saved: disk full"), 1);
  writer.Write("record", "ok");
  writer.Drain();
  EXPECT_EQ(disk.Writes(), (std::vector<std::string>{"record=fail", "record=ok"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(FileWriter, ItsEndWaitsForTheLastWrite) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "Caches" / "record";
  {
    FileWriter writer;  // the durable atomic write
    for (int i = 0; i < 50; ++i) writer.Write(file, "record " + std::to_string(i));
  }
  std::ifstream in(file, std::ios::binary);
  // Records in between may be skipped; only the last one has to be on disk once the writer's scope
  // has closed.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "record 49");
}

}  // namespace
