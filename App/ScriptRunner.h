#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/Math/Vec2.h"

namespace engine {
class Engine;
}

// Plays a --script file into a running engine, one line at a time, before each frame:
//   # a comment, also after a command; blank lines are skipped
//   tap X Y        press and release at screenshot pixel X, Y (from the top left)
//   tap PATH       press and release on the centre of the object at PATH ("Canvas/Start")
//   tap? PATH      the same when the object is there and shown; otherwise the line is skipped
//                  (cells tapped in order until the hit, after which the rest have left)
//   press X Y      move X Y      release X Y      (the single pointer, step by step)
//   wait N         let N frames pass (at most 216000)
//   wait Ss        let S seconds of game time pass ("wait 1.5s"; at most 3600)
//   shot NAME      write the last frame drawn as NAME.png into the screenshot folder;
//                  NAME is letters, digits, "-" and "_" only
//   quit           stop the run
// Input is given to the next frame. Lines run until a wait; a script starts before the first
// frame, so a shot wants a wait before it.
class ScriptRunner {
 public:
  struct Command {
    enum class Kind { TapAt, TapObject, TapIfShown, Press, Move, Release, WaitFrames, WaitSeconds, Shot, Quit };
    Kind kind;
    int line = 0;
    engine::Vec2 position{};
    std::string text;  // the path, or the screenshot's name
    double amount = 0;
  };

  // A script is a regular file of at most this many bytes, far above any hand-written one.
  static constexpr size_t MaxFileSize = size_t{1} << 20;

  // False, with the file's name and line in the reason, when a line does not parse; with the
  // file's name and the reason when it is not a regular file of at most MaxFileSize bytes or
  // cannot be read.
  bool Load(const std::filesystem::path& file, std::string& error);
  bool Parse(const std::string& source, const std::string& name, std::string& error);

  // Runs the lines due before the next frame.
  void Advance(engine::Engine& engine, const std::filesystem::path& shots);
  bool Done() const { return next_ >= commands_.size() && waitFrames_ == 0 && !waitingSeconds_; }
  bool QuitRequested() const { return quit_; }
  // How many lines failed as they ran (a missing object, a screenshot that was not written).
  int Failures() const { return failures_; }
  const std::vector<Command>& Commands() const { return commands_; }

  // A screenshot name that cannot leave the screenshot folder.
  static bool IsSafeName(const std::string& name);

 private:
  bool Run(const Command& command, engine::Engine& engine, const std::filesystem::path& shots);
  void Fail(const Command& command, const std::string& message);

  std::string name_;
  std::vector<Command> commands_;
  size_t next_ = 0;
  uint64_t waitFrames_ = 0;
  bool waitingSeconds_ = false;
  double waitUntil_ = 0;
  bool quit_ = false;
  int failures_ = 0;
};
