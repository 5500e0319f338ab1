#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Soak/SoakScreen.h"
#include "Tests/Support/TestEngine.h"

namespace engine {
class Object;
}

namespace soak {

// A seeded random player over the real game, headless: it boots, then taps, drags and waits
// across whatever screen is shown, scripts the ads network's answers (loaded, failed, late) on
// the main loop, and checks the game's promises after every frame and every screen change. One
// seed and length give one run, frame for frame; a longer run with the same seed begins with it.
class SoakPlayer {
 public:
  struct Settings {
    uint64_t seed = 1;
    int actions = 1000;
  };
  // What the run did, for the log line at its end.
  struct Tally {
    int taps = 0;
    int drags = 0;
    int waits = 0;
    int changes = 0;
    int saves = 0;
    std::map<std::string, int> visits;
    std::vector<std::string> screens;  // each change's screen, in order, with the frame it ended at
    std::map<std::string, int> counts;  // named by the screens' checks ("games finished")
  };

  SoakPlayer(Settings settings, std::vector<SoakScreen> screens);
  ~SoakPlayer();

  // Boots and plays the whole run; every broken promise is a test failure naming the action.
  void Run();

  testing_support::TestEngine& Engine() { return *e_; }
  std::mt19937_64& Random() { return random_; }
  // The record the game holds in memory.
  Cache::Local::User& Record();
  // The record as it was when the run began.
  const Cache::Local::User& StartRecord() const { return start_; }
  // A broken promise: the failure names the seed, the length and the actions before it.
  void Fail(const std::string& what);
  Tally& Counts() { return tally_; }
  const std::string& ScreenShown() const { return current_; }
  bool Failed() const { return failures_ > 0; }

 private:
  enum class Drive { Tap, Drag };
  struct Target {
    engine::Object* object;
    Drive drive;
    int weight;
  };
  struct Amounts {
    size_t objects = 0;
    size_t components = 0;
    size_t waitingRoutines = 0;
    size_t cachedAssets = 0;
    std::multiset<std::string> paths;  // of the objects, to name what a leak left
    bool Above(const Amounts& o) const;
    std::string Text() const;
  };

  void Boot();
  void Act();
  void Frame();
  void Frames(int n);
  void ScriptAds();
  std::vector<Target> Targets();
  bool Avoided(float x, float y);
  void TapAt(float x, float y, const std::string& what);
  void Drag(float x, float y, float dx, float dy, int steps, const std::string& what);
  void Note(std::string action);

  const SoakScreen* Shown() const;
  void CheckEveryFrame();
  void CheckRecordFile();
  void CheckChangeEnd();
  void CheckMemory(const std::string& key);
  void CheckMemoryGrowth();
  void CheckLog();
  Amounts Measure();

  Settings settings_;
  std::vector<SoakScreen> screens_;
  std::mt19937_64 random_;
  std::unique_ptr<engine::LogCapture> log_;
  std::unique_ptr<testing_support::TestEngine> e_;
  Cache::Local::User start_;
  std::string current_;
  bool changing_ = false;
  int inputOffFrames_ = 0;
  int adsWaitFrames_ = 0;
  size_t released_ = 0;
  int action_ = 0;
  int failures_ = 0;
  bool echo_ = false;  // TW_SOAK_ECHO: every action to stderr as it is taken
  std::deque<std::string> recent_;
  std::string fileBytes_;
  struct stat fileStat_ {};
  std::map<std::string, std::vector<Amounts>> memory_;  // at each change's end, by screen state
  std::map<int, int> scriptedLoads_;
  Tally tally_;
};

}  // namespace soak
