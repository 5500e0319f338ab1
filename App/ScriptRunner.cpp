/*
 * Reads a script into a list of commands and plays it between frames. Parse checks the whole text
 * up front and stops at the first bad line, so spelling mistakes show before the game starts.
 * Advance, called once before each frame, either uses up a wait or hands commands to Run until one
 * returns false. A command that fails while running is logged and counted, and the script carries
 * on.
 */
#include "App/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Device/RegularFile.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace {

// Dropping "\r" lets files with Windows line ends read the same; a line of blanks becomes empty.
std::string Trim(const std::string& s) {
  const size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// Longer waits are a typing slip; these also keep every amount far inside a frame counter.
constexpr double kMaxWaitFrames = 216000;  // an hour at 60 frames a second
constexpr double kMaxWaitSeconds = 3600;

// A "#" that starts a word begins a comment to the end of the line.
std::string WithoutComment(const std::string& line) {
  // A "#" inside a word stays, so "tap Canvas/Cell#3" keeps its path, while "tap Canvas/Start #
  // go" loses the comment.
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

bool Number(const std::string& word, double& out) {
  if (word.empty()) return false;
  std::istringstream in(word);
  in >> out;
  // Peeking for the end rejects trailing text such as "12px". The stream is tested first, because
  // peeking once the end has been reached sets its fail bit.
  return in && in.peek() == EOF && std::isfinite(out);
}

}  // namespace

bool ScriptRunner::IsSafeName(const std::string& name) {
  if (name.empty() || name.size() > 100) return false;
  for (char c : name) {
    // The ranges are spelled out so that the result does not hang on the locale. With no dot or
    // slash allowed, "../x" is refused.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
  std::string source;
  std::string reason;
  if (engine::RegularFile::Read(file, MaxFileSize, source, reason) != engine::RegularFile::Result::Done) {
    error = "--script " + reason;
    return false;
  }
  return Parse(source, file.string(), error);
}

bool ScriptRunner::Parse(const std::string& source, const std::string& name, std::string& error) {
  name_ = name;
  commands_.clear();
  next_ = 0;
  std::istringstream lines(source);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    // Blank and comment lines count too, so messages give the line number an editor shows.
    ++number;
    const std::string line = Trim(WithoutComment(raw));
    if (line.empty()) continue;
    const size_t space = line.find_first_of(" \t");
    const std::string verb = line.substr(0, space);
    // The rest keeps its inner spaces, so an object's path may contain them; the split words serve
    // only for numbers.
    const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
    std::istringstream words(rest);
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    auto bad = [&](const std::string& why) {
      error = name + ":" + std::to_string(number) + ": " + why + ": " + line;
      return false;
    };
    // The command starts as Quit, so the quit branch has only to check for arguments; the other
    // accepted verbs set their own kind.
    Command c{Command::Kind::Quit, number, {}, {}, 0};
    double x = 0, y = 0;
    const bool position = args.size() == 2 && Number(args[0], x) && Number(args[1], y);
    if (verb == "tap") {
      // Exactly two numbers make a position and anything else is a path: "tap 40 60" taps a point,
      // "tap 40" an object named "40".
      if (position) {
        c.kind = Command::Kind::TapAt;
        c.position = {static_cast<float>(x), static_cast<float>(y)};
      } else if (!rest.empty()) {
        c.kind = Command::Kind::TapObject;
        c.text = rest;
      } else {
        return bad("tap needs X Y or an object's path");
      }
    } else if (verb == "tap?") {
      if (rest.empty() || position) return bad("tap? needs an object's path");
      c.kind = Command::Kind::TapIfShown;
      c.text = rest;
    } else if (verb == "press" || verb == "move" || verb == "release") {
      if (!position) return bad(verb + " needs X Y");
      c.kind = verb == "press" ? Command::Kind::Press : verb == "move" ? Command::Kind::Move : Command::Kind::Release;
      c.position = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "wait") {
      if (args.size() != 1) return bad("wait needs a number of frames or of seconds");
      std::string amount = args[0];
      const bool seconds = amount.back() == 's';
      if (seconds) amount.pop_back();
      double n = 0;
      // "1.5s" passes as seconds, but "1.5" fails as frames because it differs from its floor. A
      // lone "s" leaves an empty amount, which Number refuses.
      if (!Number(amount, n) || n < 0 || (!seconds && n != std::floor(n))) {
        return bad("wait takes whole frames (\"wait 30\") or seconds (\"wait 1.5s\")");
      }
      if (n > (seconds ? kMaxWaitSeconds : kMaxWaitFrames)) {
        return bad("a wait is at most " + std::to_string(static_cast<int>(kMaxWaitFrames)) + " frames or " +
                   std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds");
      }
      c.kind = seconds ? Command::Kind::WaitSeconds : Command::Kind::WaitFrames;
      c.amount = n;
    } else if (verb == "shot") {
      if (!IsSafeName(rest)) return bad("a screenshot name is letters, digits, \"-\" and \"_\" only");
      c.kind = Command::Kind::Shot;
      c.text = rest;
    } else if (verb == "quit") {
      if (!rest.empty()) return bad("quit takes nothing");
    } else {
      return bad("unknown command \"" + verb + "\"");
    }
    commands_.push_back(std::move(c));
  }
  return true;
}

void ScriptRunner::Advance(engine::Engine& engine, const std::filesystem::path& shots) {
  // For "wait 3", Run leaves 2 here and the first frame is drawn; the next two calls count down to
  // 0 and return, giving frames two and three; the fourth call runs the next command.
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (waitingSeconds_) {
    // The call that finds the time reached goes straight on to the commands below, so a wait begun
    // at 2.0 for 1.5 seconds ends at the first call at 3.5 or later.
    if (engine.Time().time < waitUntil_) return;
    waitingSeconds_ = false;
  }
  while (!quit_ && next_ < commands_.size()) {
    // The index moves on before the command runs, so a wait that returns false is not started
    // again at the next call.
    const Command& c = commands_[next_++];
    if (!Run(c, engine, shots)) return;
  }
}

// Returns true to go on with the next command in the same call, false to let the frame be drawn or
// to stop. The engine's y counts up from the bottom, so on a screen 1136 high a script's y of 100
// becomes 1036.
bool ScriptRunner::Run(const Command& c, engine::Engine& engine, const std::filesystem::path& shots) {
  engine::PointerInput& pointer = engine.UI().Pointer();
  // Script positions read like a screenshot: from the top left.
  const engine::Vec2 screen{c.position.x, static_cast<float>(engine.GetDevice().ScreenHeight()) - c.position.y};
  switch (c.kind) {
    case Command::Kind::TapAt: pointer.Tap(screen); break;
    case Command::Kind::Press: pointer.Press(screen); break;
    case Command::Kind::Move: pointer.Move(screen); break;
    case Command::Kind::Release: pointer.Release(screen); break;
    case Command::Kind::TapObject:
    case Command::Kind::TapIfShown: {
      // The path is looked up now and not while parsing, so it can name an object that an earlier
      // command brought up.
      engine::Object* target = engine.FindByPath(c.text);
      engine::Vec2 at;
      if (!target || !engine.UI().ScreenPointOf(*target, at)) {
        if (c.kind == Command::Kind::TapObject) Fail(c, "no shown object at \"" + c.text + "\"");
        break;
      }
      pointer.Tap(at);
      break;
    }
    case Command::Kind::WaitFrames:
      // A "wait 0" costs no frame: the script goes on within the same call.
      if (c.amount < 1) break;
      // This call already stands for the first of the frames.
      waitFrames_ = static_cast<uint64_t>(c.amount) - 1;
      return false;
    case Command::Kind::WaitSeconds:
      waitingSeconds_ = true;
      waitUntil_ = engine.Time().time + c.amount;
      return false;
    case Command::Kind::Shot: {
      std::string error;
      engine::Backend* backend = engine.GetBackend();
      const auto file = shots / (c.text + ".png");
      if (!backend || !backend->SaveScreenshot(file, error)) {
        Fail(c, "screenshot " + file.string() + " not written: " + (backend ? error : "no backend"));
      } else {
        engine::Log::Info("screenshot " + file.string());
      }
      break;
    }
    case Command::Kind::Quit: quit_ = true; return false;
  }
  return true;
}

void ScriptRunner::Fail(const Command& c, const std::string& message) {
  // The run goes on, but main turns a count above 0 into exit status 1.
  ++failures_;
  engine::Log::Error(name_ + ":" + std::to_string(c.line) + ": " + message);
}
