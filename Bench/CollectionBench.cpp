// The collection screen with a catalogue SCALE times the real one, generated for the run: the
// real characters and (SCALE - 1) fakes of each, every fake with its own copy of the real art
// under its own id, so each face is a picture of its own as in a real catalogue. Nothing of it
// is content: it lives in a temporary folder that goes with the run.
//
//   collection_bench SCALE     prints one JSON object of figures (Tools/bench/report.py)
//
// Drawn offscreen at 640x1136: the first and a later open (wall time from the tap to the shown
// screen), the longest frame of each, a still frame, the RSS on the collection and back on
// the title; then headless, a still collection frame and one that moves the selection marker.
// Goals at 100x: later open under 100 ms, longest frame under 16.7 ms, RSS under 150 MiB, a
// still headless frame under 0.5 ms.
// TW_BENCH_FRAMES=1 prints every frame's wall time of the opens and the returns.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
#include "Application/Scripts/Game/Scenes/Setting/SettingManager.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Bench/BenchGame.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace {

namespace fs = std::filesystem;
using bench_game::Changing;
using bench_game::StatusMiB;
using bench_game::Tap;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The game drawn or headless on the generated catalogue, booted.
std::unique_ptr<engine::Engine> MakeEngine(const fs::path& content, const fs::path& data, bool drawn) {
  auto e = bench_game::GameEngine({.content = content, .data = data, .drawn = drawn});
  if (!e->LoadScene("Boot")) throw std::runtime_error("no Boot scene");
  return e;
}

// A hard link where the file system allows one, else a copy.
void Link(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_hard_link(from, to, ec);
  if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void LinkTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.is_directory()) {
      LinkTree(entry.path(), to / entry.path().filename());
    } else if (entry.is_regular_file()) {
      Link(entry.path(), to / entry.path().filename());
    }
  }
}

// The real content with the character list grown `scale` times.
size_t MakeCatalogue(const fs::path& real, const fs::path& root, int scale) {
  for (const auto& entry : fs::directory_iterator(real)) {
    if (entry.path().filename() == "Sprite" || entry.path().filename() == "ScriptableObject") continue;
    if (entry.is_directory()) LinkTree(entry.path(), root / entry.path().filename());
  }
  fs::create_directories(root / "Sprite");
  for (const auto& entry : fs::directory_iterator(real / "Sprite")) {
    if (entry.path().filename() != "Ojisan") LinkTree(entry.path(), root / "Sprite" / entry.path().filename());
  }
  LinkTree(real / "ScriptableObject", root / "ScriptableObject");
  const fs::path listFile = root / "ScriptableObject" / "OjisanDataList.json";
  nlohmann::json list;
  std::ifstream(real / "ScriptableObject" / "OjisanDataList.json") >> list;
  nlohmann::json& characters = list["data"]["ojisanDatas"];
  const nlohmann::json originals = characters;
  for (int copy = 1; copy < scale; ++copy) {
    for (nlohmann::json fake : originals) {
      const int id = fake["id"].get<int>();
      fake["id"] = copy * 100 + id;
      fake["sortNo"] = fake["sortNo"].get<int>() + copy * 1000;
      fake["countAngry"] = fake["countAngry"].get<int>() + copy * 100;
      for (auto& name : fake["name"]) name["data"] = name["data"].get<std::string>() + " " + std::to_string(copy + 1);
      characters.push_back(fake);
    }
  }
  for (const auto& character : characters) {
    const int id = character["id"].get<int>();
    const fs::path art = real / "Sprite" / "Ojisan" / std::to_string((id - 1) % 100 + 1);
    LinkTree(art, root / "Sprite" / "Ojisan" / std::to_string(id));
  }
  fs::remove(listFile);
  std::ofstream(listFile) << list.dump(1);
  return characters.size();
}

bool TitleShown() { return AppSceneTitle::Instance() && !Changing(); }
bool CollectionShown() { return AppSceneSetting::Instance() && !Changing(); }

struct Change {
  double openMs = 0;
  double longestMs = 0;
  int frames = 0;
};

template <class Pred>
Change StepUntil(engine::Engine& e, Pred shown) {
  Change change;
  const auto start = Clock::now();
  while (!shown()) {
    if (change.frames++ == 3000) throw std::runtime_error("the screen never came");
    const auto frame = Clock::now();
    e.Step();
    const double ms = MsSince(frame);
    change.longestMs = std::max(change.longestMs, ms);
    if (std::getenv("TW_BENCH_FRAMES")) std::fprintf(stderr, "frame %d: %.2f ms\n", change.frames, ms);
  }
  change.openMs = MsSince(start);
  return change;
}

constexpr std::string_view kCollectionButton = "Title/UICanvas/TitleUi/Buttons/Setting";
constexpr std::string_view kBack = "Common/MainCanvas/CommonMain/Header/Back";

// Mean wall time of `frames` still frames.
double StillFrameMs(engine::Engine& e, int frames) {
  for (int i = 0; i < 30; ++i) e.Step();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) e.Step();
  return MsSince(start) / frames;
}

// Mean wall time of frames that each move the selection marker to another card: the list lays
// out again only the path to the two cards that changed.
double OneCardChangedFrameMs(engine::Engine& e, int frames) {
  auto* setting = AppSceneSetting::Instance();
  auto* manager = setting ? setting->Manager() : nullptr;
  if (!manager || manager->NodeOjisanList().size() < 2) throw std::runtime_error("no collection to change");
  const auto& nodes = manager->NodeOjisanList();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    manager->ChangeSelected(nodes[static_cast<size_t>(i) % nodes.size()]->OjisanId());
    e.Step();
  }
  return MsSince(start) / frames;
}

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 1;
  if (scale < 1 || scale > 100) {
    std::fprintf(stderr, "usage: collection_bench SCALE (1 to 100)\n");
    return 2;
  }
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  char pattern[] = "/tmp/tallywick-catalogue-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path tmp = pattern;
  nlohmann::json out;
  try {
    out["characters"] = MakeCatalogue(fs::path(TW_SOURCE_DIR) / "Content", tmp / "Content", scale);
    {
      auto e = MakeEngine(tmp / "Content", tmp / "data-drawn", true);
      StepUntil(*e, TitleShown);
      for (int i = 0; i < 60; ++i) e->Step();
      out["rss_title_before_MiB"] = StatusMiB("VmRSS");
      Tap(*e, kCollectionButton);
      const Change first = StepUntil(*e, CollectionShown);
      for (int i = 0; i < 60; ++i) e->Step();
      Tap(*e, kBack);
      StepUntil(*e, TitleShown);
      for (int i = 0; i < 60; ++i) e->Step();
      Tap(*e, kCollectionButton);
      const Change later = StepUntil(*e, CollectionShown);
      out["still_frame_drawn_ms"] = StillFrameMs(*e, 120);
      out["rss_collection_MiB"] = StatusMiB("VmRSS");
      out["items"] = e->UI().Frame().items.size();
      Tap(*e, kBack);
      StepUntil(*e, TitleShown);
      for (int i = 0; i < 120; ++i) e->Step();
      out["rss_title_after_MiB"] = StatusMiB("VmRSS");
      out["peak_MiB"] = StatusMiB("VmHWM");
      out["first_open_ms"] = first.openMs;
      out["first_longest_frame_ms"] = first.longestMs;
      out["later_open_ms"] = later.openMs;
      out["later_longest_frame_ms"] = later.longestMs;
      out["later_open_frames"] = later.frames;
    }
    {
      auto e = MakeEngine(tmp / "Content", tmp / "data-headless", false);
      StepUntil(*e, TitleShown);
      Tap(*e, kCollectionButton);
      StepUntil(*e, CollectionShown);
      out["still_frame_headless_ms"] = StillFrameMs(*e, 300);
      out["one_card_changed_headless_ms"] = OneCardChangedFrameMs(*e, 300);
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "collection_bench: %s\n", ex.what());
    fs::remove_all(tmp);
    return 1;
  }
  fs::remove_all(tmp);
  out["scale"] = scale;
  std::printf("%s\n", out.dump().c_str());
  engine::Log::SetSink(std::move(quiet));
  return 0;
}
