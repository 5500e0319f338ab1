// Any bytes as one of the game's content files: the first byte picks the loader, the rest is
// the file. Each loads or is refused with a reason; a template that loads is also built and
// laid out on a canvas, as a screen would.
#include <cstdlib>
#include <memory>

#include "Application/Scripts/Game/System/Data/ObasanDataList.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/Game/System/Data/String/SerifDataList.h"
#include "Application/Scripts/Game/System/Data/String/StringDataList.h"
#include "Fuzz/FuzzFile.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/DataAsset.h"
#include "Platform/Engine/Content/SceneAsset.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace {

// Built on the first input and kept for the whole process, so later inputs don't pay for a
// start-up. Everything left in it carries over to the next input, which is why the entry point
// destroys its canvas and releases unused content.
engine::Engine& TheEngine() {
  static std::unique_ptr<engine::Engine> engine = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::EngineSettings settings;
    settings.contentRoot = FuzzFolder() / "Content";
    settings.device.dataDir = FuzzFolder() / "Data";
    settings.device.seed = 1;
    auto e = std::make_unique<engine::Engine>(std::move(settings));
    return e;
  }();
  return *engine;
}

// A record list may be refused, but only with a reason: no record and an empty error text stops
// the run as a finding.
template <class Record>
void LoadRecord(const std::filesystem::path& file, engine::ContentStore& store) {
  std::string error;
  auto record = Record::LoadFile(file, store, error);
  if (!record && error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is nothing to pick a loader with.
  if (size == 0) return 0;
  engine::Engine& e = TheEngine();
  engine::ContentStore& store = e.Content();
  const auto file = FuzzFolder() / "Content" / "Fuzzed.json";
  // A single-byte input is still run: it gives the chosen loader an empty file. Each input
  // overwrites the same file.
  WriteFuzzFile(file, data + 1, size - 1);
  std::string error;
  // The remainder must match the number of cases: byte 14 gives 5, the OjisanDataList. Changing
  // the 9 sends existing inputs to other loaders.
  switch (data[0] % 9) {
    case 0: {
      auto t = engine::Template::LoadFile(file, store, error);
      if (!t) break;
      engine::Object* canvas = e.CreateObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
      e.Instantiate(*t, canvas);
      e.UI().LayOut();
      // No frame is ever stepped here, so the canvas and the built template are removed at once
      // and don't pile up in the shared engine.
      e.DestroyImmediate(canvas);
      break;
    }
    case 1: engine::SceneAsset::LoadFile(file, store, error); break;
    case 2: engine::DataAsset::LoadFile(file, store, error); break;
    case 3: engine::AnimatorController::LoadFile(file, store, error); break;
    case 4: engine::AnimationClip::LoadFile(file, store, error); break;
    case 5: LoadRecord<Game::System::Data::OjisanDataList>(file, store); break;
    case 6: LoadRecord<Game::System::Data::ObasanDataList>(file, store); break;
    case 7: LoadRecord<Game::System::Data::StringDataList>(file, store); break;
    case 8: LoadRecord<Game::System::Data::SerifDataList>(file, store); break;
  }
  // Runs after the switch, when the template held in case 0 has gone out of scope and no longer
  // counts as a user of its content.
  store.ReleaseUnused();
  return 0;
}
