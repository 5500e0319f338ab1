#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Application/Scripts/System/Cache/CacheKeepAside.h"
#include "Application/Scripts/System/Cache/ICacheFile.h"
#include "Application/Scripts/System/Cache/ICacheSimple.h"
#include "Application/Scripts/System/Utility/DirUtils.h"
#include "Application/Scripts/System/Utility/Json/JsonReader.h"
#include "Application/Scripts/System/Utility/Json/JsonWriter.h"
#include "Platform/Engine/Log.h"
#include "Platform/SaveFile/SaveFile.h"

// The in-memory cache of one JSON record T in one save file, written whole on every save.
// Formatter gives static Serialize(JsonWriter&, const T*) and Deserialize(JsonReader&).
//
// The file is examined once, at the first use. A file that was read whole but is not a record
// (too large, does not decrypt or parse) is damaged: it is moved aside under a new name beside
// it and the cache goes on as if there were none (the start-up then makes a first-run record);
// one that reads but needs Repair is copied aside and used repaired. A file that could not be
// read at all (no permission, no descriptors left, a disk error) may be whole: it is left as
// it is, one line says so, and the run plays with a record in memory that is never written
// over it. A leftover ".tmp" of an older version's interrupted save is taken only when there
// is no file and it reads whole; the temporary files of this version's saves are removed. A
// failed write is logged, the record stays in memory and the next save writes it again.
template <class T, class Formatter>
class CacheFileBase : public ICacheSimple<T>, public ICacheFile {
 public:
  // Far above any real record; a larger file is damaged and is never read into memory, and a
  // save that would make one is refused, so the game never writes a record it would not read.
  static constexpr size_t MaxFileSize = size_t{1} << 20;

  CacheFileBase(std::string parentPath_, savefile::SaveSettings options_)
      : m_options(std::move(options_)), m_parentPath(std::move(parentPath_)) {
    if (m_options.maxFileSize > MaxFileSize) m_options.maxFileSize = MaxFileSize;
  }
  // A run whose every save failed ends by saying so: its progress is not on disk.
  ~CacheFileBase() override {
    if (m_saves == 0) return;
    int written = m_written;
    if (m_options.writer) written += m_options.writer->Results(savefile::SaveFile::FullPath(Path(), m_options)).written;
    if (written == 0) {
      engine::Log::Error("cache " + Path() + ": none of this run's " + std::to_string(m_saves) +
                         " save(s) reached the disk; this run's progress was not saved");
    }
  }
  CacheFileBase(const CacheFileBase&) = delete;
  CacheFileBase& operator=(const CacheFileBase&) = delete;

  bool Save(const T& value) override {
    open();
    mData = value;
    return write();
  }

  // Changes the record in memory and saves it: the one way to change a stored record.
  // False when the file was not written; the change stays in memory and the next save writes it.
  template <class Change>
  bool Update(Change&& change) {
    std::forward<Change>(change)(Data());
    return write();
  }

  void Delete() override {
    open();
    mData.reset();
    m_unusableInPlace = false;
    if (auto error = savefile::SaveFile::Delete(Path(), m_options)) {
      engine::Log::Error("cache " + Path() + " not deleted: " + error.message);
      return;
    }
    m_unreadable = false;
  }

  // Whether a usable record file is there.
  bool IsExist() override {
    open();
    return !m_unusableInPlace && !m_unreadable && savefile::SaveFile::Exists(Path(), m_options);
  }

  const savefile::SaveSettings& Options() const override { return m_options; }

  // The file name without extension, and a sub-folder ("" for none).
  virtual std::string Name() const = 0;
  virtual std::string Dir() const = 0;
  // Whether Save writes the file.
  virtual bool Cache() const { return true; }

  // The record in memory, read from the file at the first use; the constructor's record
  // (made usable by Repair) when there is no file.
  T& Data() {
    open();
    if (!mData) {
      mData.emplace();
      Repair(*mData);
    }
    return *mData;
  }

  const std::string& Path() {
    if (m_path.empty()) m_path = DirUtils::Concat({m_parentPath, Dir(), Name() + ".bytes"});
    return m_path;
  }

 protected:
  // Makes a record read from a file usable by every caller; true when it changed it.
  virtual bool Repair(T&) { return false; }

 private:
  struct Read {
    enum class Outcome { Record, Missing, Unreadable, Damaged };
    Outcome outcome;
    std::optional<T> record;
    std::string reason;
  };

  Read read(const std::string& path) {
    using Outcome = typename Read::Outcome;
    std::string bytes;
    if (auto error = savefile::SaveFile::ReadRaw(path, m_options, bytes)) {
      switch (error.code) {
        case savefile::SaveErrorCode::NotFound: return {Outcome::Missing, std::nullopt, error.message};
        // Nothing says the bytes are wrong: the system or the crypto library failed.
        case savefile::SaveErrorCode::Io:
        case savefile::SaveErrorCode::Crypto: return {Outcome::Unreadable, std::nullopt, error.message};
        default: return {Outcome::Damaged, std::nullopt, std::string(savefile::SaveError::Name(error.code))};
      }
    }
    if (bytes.empty()) return {Outcome::Damaged, std::nullopt, "empty body"};
    try {
      JsonReader reader(bytes);
      auto record = Formatter::Deserialize(reader);
      if (!record) return {Outcome::Damaged, std::nullopt, "null body"};
      return {Outcome::Record, std::move(record), {}};
    } catch (const JsonReadError& e) {
      return {Outcome::Damaged, std::nullopt, std::string("not a record: ") + e.what()};
    }
  }

  void open() {
    if (m_opened) return;
    m_opened = true;
    const std::string path = Path();
    // The rename is a save's commit: a temporary file it never reached is no record.
    if (const int removed = savefile::SaveFile::RemoveLeftovers(path, m_options)) {
      engine::Log::Info("cache " + path + ": " + std::to_string(removed) + " temporary file(s) of interrupted saves removed");
    }
    // Read whatever is at the path: a pipe or a folder there is no missing file to save over.
    Read file = read(path);
    switch (file.outcome) {
      case Read::Outcome::Record: adopt(std::move(*file.record), path); return;
      case Read::Outcome::Unreadable:
        m_unreadable = true;
        engine::Log::Warning("cache " + path + " could not be read (" + file.reason +
                             "); it is left as it is and this run's record is not saved");
        return;
      case Read::Outcome::Damaged: keepDamagedAside(file.reason); break;
      case Read::Outcome::Missing: break;
    }
    const std::string temp = savefile::SaveFile::TempPath(path);
    if (m_unusableInPlace || !savefile::SaveFile::Exists(temp, m_options)) return;
    Read leftover = read(temp);
    if (leftover.outcome != Read::Outcome::Record) {
      engine::Log::Warning("cache " + temp + " from an interrupted save is unreadable (" + leftover.reason + "); ignored");
      return;
    }
    if (auto error = savefile::SaveFile::Rename(temp, path, m_options)) {
      engine::Log::Warning("cache " + temp + " could not be moved into place: " + error.message);
    } else {
      engine::Log::Warning("cache " + path + " restored from an interrupted save");
    }
    adopt(std::move(*leftover.record), path);
  }

  // Writes the record in memory; false, with a line saying why, when the file was not written.
  bool write() {
    bool written = !(Cache() && m_unreadable);
    if (Cache() && m_unusableInPlace) {
      keepDamagedAside("still damaged");
      if (m_unusableInPlace) {
        engine::Log::Error("cache " + Path() + " not saved: the damaged file there could not be moved aside; "
                           "the record is kept in memory");
        written = false;
      }
    }
    if (Cache()) ++m_saves;
    if (Cache() && !m_unusableInPlace && !m_unreadable) {
      JsonWriter writer;
      Formatter::Serialize(writer, &*mData);
      if (auto error = savefile::SaveFile::WriteRaw(writer.Text(), Path(), m_options)) {
        engine::Log::Error("cache " + Path() + " not saved (" + std::string(savefile::SaveError::Name(error.code)) +
                           "): " + error.message + "; the record is kept in memory");
        written = false;
      } else if (!m_options.writer) {
        // A writer's outcome is known only once it has written.
        ++m_written;
      }
    }
    setNoBackup();
    return written;
  }

  void keepDamagedAside(const std::string& reason) {
    const auto aside = CacheKeepAside::Move(Path(), m_options);
    m_unusableInPlace = !aside;
    engine::Log::Warning("cache " + Path() + " is damaged (" + reason + "); " +
                         (aside ? "kept as " + *aside : std::string("it could not be moved aside")) +
                         "; starting without it");
  }

  void adopt(T record, const std::string& path) {
    mData = std::move(record);
    if (!Repair(*mData)) return;
    const auto aside = CacheKeepAside::Copy(path, m_options);
    engine::Log::Warning("cache " + path + " held a record that had to be repaired; " +
                         (aside ? "the original is kept as " + *aside : std::string("the original could not be copied")));
  }

  // The platform backs up the save folder as it is; nothing to exclude.
  void setNoBackup() {}

  savefile::SaveSettings m_options;
  std::optional<T> mData;
  std::string m_parentPath;
  std::string m_path;
  bool m_opened = false;
  // A damaged file that could not be moved aside; it is not overwritten while it is there.
  bool m_unusableInPlace = false;
  // A file that could not be read; nothing is written over it in this run.
  bool m_unreadable = false;
  // Saves asked for in this run, and those known to have reached the disk.
  int m_saves = 0;
  int m_written = 0;
};
