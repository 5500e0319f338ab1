// The recycling list view while it scrolls, headless. Goal: the cost of a frame depends on how
// far the content moved, not on the length of the list, and the item objects never exceed the
// pool (14 for this view); the counters say how many were made and how many fills a frame ran.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/System/UI/UIScrollView.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace {

void BM_ListViewScroll(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "tallywick-list-bench";
  engine::EngineSettings settings;
  settings.contentRoot = std::filesystem::path(TW_SOURCE_DIR) / "Tests/Application/Scripts/System/UI/Content";
  settings.device.dataDir = data;
  settings.device.seed = 1;
  settings.backend = std::make_unique<engine::HeadlessBackend>();
  engine::Engine e(std::move(settings));
  e.CreateObject("Statics")->AddComponent<AppResourceManager>();
  engine::Object* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  engine::Object* list = e.CreateObject("List", canvas);
  list->Rect().sizeDelta = {600, 1000};
  engine::Object* content = e.CreateObject("Content", list);
  content->Rect().anchorMin = {0, 1};
  content->Rect().anchorMax = {1, 1};
  content->Rect().pivot = {0.5f, 1};
  auto* scroller = list->AddComponent<engine::ScrollRect>();
  scroller->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  auto* view = list->AddComponent<UIScrollView>();
  view->m_content = content;
  view->m_scroller = scroller;
  view->m_top = view->m_bottom = 5;
  int64_t fills = 0;
  if (!view->SetUp("ListItem", static_cast<int>(state.range(0)), [&fills](int, engine::Object*) { ++fills; })) {
    state.SkipWithError("the list view was not set up");
    return;
  }
  // 37 units a frame, down over 90 rows and back, whatever the list's length.
  float y = 0, step = 37;
  int64_t frames = 0;
  fills = 0;
  for (auto _ : state) {
    y += step;
    if (y > 9000 || y < 0) step = -step;
    content->SetAnchoredPosition({0, y});
    e.Step();
    ++frames;
  }
  state.counters["items made"] = static_cast<double>(view->Items().size());
  state.counters["fills a frame"] = frames ? static_cast<double>(fills) / static_cast<double>(frames) : 0;
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_ListViewScroll)->Arg(100)->Arg(10000)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
