// The UI's cost per frame: a whole frame of 40 sprites and 10 text labels drawn offscreen at
// the 640x1136 reference (goal: under 4 ms in release, a quarter of a 60 Hz frame), the same
// with every sprite turned (the general quad path), and the layout pass of a 6x6 grid of cells.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace {

engine::Object* MakeCanvas(engine::Engine& e) {
  engine::Object* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({640, 1136});
  return canvas;
}

std::unique_ptr<engine::Engine> SpritesAndLabels(bool turned, bool scenery = true) {
  engine::SdlBackend::Options options;
  options.offscreen = true;
  std::string error;
  auto backend = engine::SdlBackend::Create(options, error);
  if (!backend) throw std::runtime_error(error);
  engine::EngineSettings settings;
  settings.contentRoot = std::filesystem::path(TW_SOURCE_DIR) / "Content";
  settings.backend = std::move(backend);
  auto e = std::make_unique<engine::Engine>(std::move(settings));
  engine::Object* canvas = MakeCanvas(*e);
  if (scenery) {
    auto background = e->Content().Load<engine::Sprite>("Sprite/UI/Background");
    engine::Object* bg = e->CreateObject("Background", canvas);
    bg->Rect().anchorMin = {0, 0};
    bg->Rect().anchorMax = {1, 1};
    bg->AddComponent<engine::Image>()->SetSprite(background);
  }
  for (int i = 0; i < 39; ++i) {
    const std::string face = "Sprite/Ojisan/" + std::to_string(i % 12 + 1) + "/face_normal";
    engine::Object* o = e->CreateObject("Sprite" + std::to_string(i), canvas);
    o->Rect().sizeDelta = {100, 125};
    o->SetAnchoredPosition({static_cast<float>(i % 6 * 100 - 250), static_cast<float>(i / 6 * 140 - 450)});
    if (turned) o->SetLocalEulerAngles({0, 0, static_cast<float>(i * 9)});
    o->AddComponent<engine::Image>()->SetSprite(e->Content().Load<engine::Sprite>(face));
  }
  const char* texts[] = {"おじさんを探せ！", "Größe: Überraschung", "Tap the hidden one", "怒ったおじさん 12",
                         "Nochmal spielen",  "もう一度",            "Back to the title",  "タイトルへ",
                         "Zurück",           "ふつうのおじさん"};
  for (int i = 0; i < (scenery ? 10 : 0); ++i) {
    engine::Object* o = e->CreateObject("Label" + std::to_string(i), canvas);
    o->Rect().sizeDelta = {600, 50};
    o->SetAnchoredPosition({0, static_cast<float>(500 - i * 60)});
    auto* text = o->AddComponent<engine::Text>();
    text->SetText(texts[i]);
    text->SetFontSize(32);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  e->Step();  // textures made once, as in a running game
  return e;
}

void RunFrames(benchmark::State& state, bool turned, bool scenery = true) {
  auto e = SpritesAndLabels(turned, scenery);
  // Laid out and drawn every frame, as a moving screen is: a still one would draw nothing.
  for (auto _ : state) {
    e->MarkShownChange();
    e->Step();
  }
  state.counters["items"] = static_cast<double>(e->UI().Frame().items.size());
}

void BM_Frame40Sprites10LabelsOffscreen(benchmark::State& state) { RunFrames(state, false); }
void BM_Frame40TurnedSprites10LabelsOffscreen(benchmark::State& state) { RunFrames(state, true); }
// Every sprite turning by a degree a frame, as a rocking logo or a shaking cell does: each
// frame is drawn by the turned blit, not from a copy.
void BM_Frame39TurningSpritesOnlyOffscreen(benchmark::State& state) {
  auto e = SpritesAndLabels(true, false);
  std::vector<engine::Object*> sprites;
  for (int i = 0; i < 39; ++i) sprites.push_back(e->FindByPath("Canvas/Sprite" + std::to_string(i)));
  float turn = 0;
  for (auto _ : state) {
    turn += 1;
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->SetLocalEulerAngles({0, 0, static_cast<float>(i * 9) + turn});
    e->Step();
  }
}
// The sprites alone, straight and turned (goal: turned at most twice straight).
void BM_Frame39SpritesOnlyOffscreen(benchmark::State& state) { RunFrames(state, false, false); }
void BM_Frame39TurnedSpritesOnlyOffscreen(benchmark::State& state) { RunFrames(state, true, false); }

void BM_LayoutPassGrid6x6(benchmark::State& state) {
  engine::EngineSettings settings;
  settings.backend = std::make_unique<engine::HeadlessBackend>();
  engine::Engine e(std::move(settings));
  engine::Object* canvas = MakeCanvas(e);
  engine::Object* gridObject = e.CreateObject("Grid", canvas);
  gridObject->Rect().sizeDelta = {600, 780};
  auto* grid = gridObject->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({100, 130});
  grid->SetSpacing({0, -12});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(6);
  // A cell as the game makes one: a card image with a face and a label inside.
  for (int i = 0; i < 36; ++i) {
    engine::Object* cell = e.CreateObject("Node", gridObject);
    cell->AddComponent<engine::Image>();
    engine::Object* face = e.CreateObject("Face", cell);
    face->Rect().anchorMin = {0, 0};
    face->Rect().anchorMax = {1, 1};
    face->AddComponent<engine::Image>();
    engine::Object* label = e.CreateObject("Label", cell);
    label->Rect().sizeDelta = {90, 20};
    label->AddComponent<engine::Text>()->SetText("No." + std::to_string(i));
  }
  for (auto _ : state) {
    e.MarkShownChange();  // a pass each time, not the last one kept
    benchmark::DoNotOptimize(e.UI().LayOut().items.size());
  }
  state.counters["objects"] = 36 * 3 + 2;
}

}  // namespace

BENCHMARK(BM_Frame40Sprites10LabelsOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame40TurnedSprites10LabelsOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame39SpritesOnlyOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame39TurnedSpritesOnlyOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame39TurningSpritesOnlyOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutPassGrid6x6)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
