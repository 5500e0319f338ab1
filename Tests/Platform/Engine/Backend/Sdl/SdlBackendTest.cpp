#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Backend/Sdl/SdlTextMeasurer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <climits>
#include <cmath>

#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Platform/Engine/Backend/Sdl/SdlTestEngine.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::PngFile;
using engine::Rect;
using engine::SdlBackend;

// An engine drawing offscreen through SDL, on the test scene's content.
class SdlScene : public testing_support::SdlTestEngine {
 public:
  explicit SdlScene(SdlBackend::Options options = {}) : SdlTestEngine(options) {}

  // Whole frames at the backend's frame time.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) e->Step();
  }

  Object& Find(std::string_view path) {
    Object* o = e->FindByPath(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }

  PngFile::Image Shot(const std::string& name) {
    const auto file = shots.Path() / (name + ".png");
    std::string error;
    PngFile::Image image;
    if (!e->GetBackend()->SaveScreenshot(file, error) || !PngFile::Read(file, image, error)) ADD_FAILURE() << error;
    // TW_SHOT_DIR keeps the pictures for a look.
    if (const char* keep = std::getenv("TW_SHOT_DIR")) {
      std::filesystem::create_directories(keep);
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return image;
  }

  // The object's rect in screenshot pixels (rows from the top).
  Rect PixelRect(Object& o) {
    e->UI().LayOut();
    engine::Affine2 m;
    EXPECT_TRUE(e->UI().ToScreen(o, m));
    const Rect r = m.Bounds(o.Rect().computed);
    return {r.x, static_cast<float>(sdl->Height()) - r.YMax(), r.width, r.height};
  }

  testing_support::TempDir shots;
};

// Pixels inside the rect that differ clearly from its most common colour's neighbourhood:
// a measure of how much is drawn there beyond a flat fill.
double InkShare(const PngFile::Image& image, const Rect& r, uint32_t background) {
  int ink = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      const int dr = p[0] - static_cast<int>(background >> 16 & 0xFF);
      const int dg = p[1] - static_cast<int>(background >> 8 & 0xFF);
      const int db = p[2] - static_cast<int>(background & 0xFF);
      ++total;
      if (std::abs(dr) + std::abs(dg) + std::abs(db) > 60) ++ink;
    }
  }
  return total ? static_cast<double>(ink) / total : 0;
}

uint32_t PixelAt(const PngFile::Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

constexpr uint32_t kBackground = 0x20304A;

TEST(SdlBackend, ScreenshotShowsImageJapaneseAndGermanTextAndAScriptedTapChangesIt) {
  SdlScene s;
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  auto* button = s.Find("Canvas/Button").GetComponent<engine::Button>();
  button->AddListener([&s] {
    s.Find("Canvas/Button/Label").GetComponent<engine::Text>()->SetText("押した！");
    s.Find("Canvas/Button").GetComponent<engine::Image>()->SetColor({0.2f, 0.7f, 0.3f, 1});
  });
  s.e->Step();
  const PngFile::Image before = s.Shot("before");
  ASSERT_EQ(before.width, 640);
  ASSERT_EQ(before.height, 1136);

  EXPECT_GT(InkShare(before, s.PixelRect(s.Find("Canvas/Japanese")), kBackground), 0.05);
  EXPECT_GT(InkShare(before, s.PixelRect(s.Find("Canvas/German")), kBackground), 0.05);
  EXPECT_GT(InkShare(before, s.PixelRect(s.Find("Canvas/Picture")), kBackground), 0.5);
  EXPECT_EQ(PixelAt(before, 10, 10), kBackground);
  // The picture's transparent corner shows the background; its centre is the sprite's.
  const Rect picture = s.PixelRect(s.Find("Canvas/Picture"));
  EXPECT_EQ(PixelAt(before, static_cast<int>(picture.x) + 2, static_cast<int>(picture.y) + 2), kBackground);

  engine::Vec2 at;
  ASSERT_TRUE(s.e->UI().ScreenPointOf(s.Find("Canvas/Button"), at));
  s.e->UI().Pointer().Tap(at);
  s.e->Step();
  const PngFile::Image after = s.Shot("after");
  const Rect buttonRect = s.PixelRect(s.Find("Canvas/Button"));
  const int bx = static_cast<int>(buttonRect.x) + 4, by = static_cast<int>(buttonRect.y) + 4;
  EXPECT_EQ(PixelAt(before, bx, by), 0xE0A030u);
  EXPECT_EQ(PixelAt(after, bx, by), 0x33B34Du);
  // Elsewhere nothing changed.
  const Rect japanese = s.PixelRect(s.Find("Canvas/Japanese"));
  EXPECT_EQ(InkShare(after, japanese, kBackground), InkShare(before, japanese, kBackground));
}

TEST(SdlBackend, MouseEventsLandWhereTheyAreDrawn) {
  SdlScene s;
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  int clicks = 0;
  s.Find("Canvas/Button").GetComponent<engine::Button>()->AddListener([&clicks] { ++clicks; });
  s.e->Step();
  // A window-style click on the button's pixels (rows from the top), and one beside it.
  const Rect r = s.PixelRect(s.Find("Canvas/Button"));
  for (int x : {static_cast<int>(r.x) + 5, static_cast<int>(r.x) - 5}) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = static_cast<int>(r.YMax()) - 5;
      SDL_PushEvent(&event);
    }
    s.e->Step();
  }
  EXPECT_EQ(clicks, 1);
}

// A window mouse event at a point of the game's screen (pixels from the top left), as the
// letterbox shows that point in the window.
SDL_Event MouseAt(Uint32 type, const SdlBackend& sdl, engine::Vec2 pixel) {
  const engine::Letterbox::Area view = sdl.Fit().Viewport();
  const float scale = sdl.Fit().Scale();
  const int x = view.x + static_cast<int>(pixel.x * scale), y = view.y + static_cast<int>(pixel.y * scale);
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEWHEEL) {
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
  } else if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

TEST(SdlBackend, AWideWindowKeepsThePhoneScreenAndMapsTheMouseThroughItsFit) {
  SdlBackend::Options options;
  options.windowWidth = 1200;
  options.windowHeight = 700;
  SdlScene s(options);
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  int clicks = 0;
  s.Find("Canvas/Button").GetComponent<engine::Button>()->AddListener([&clicks] { ++clicks; });
  s.e->Step();
  EXPECT_EQ(s.e->GetDevice().ScreenWidth(), 640);
  EXPECT_EQ(s.e->GetDevice().ScreenHeight(), 1136);
  EXPECT_EQ(s.Shot("fitted").width, 640) << "a screenshot is the game's screen, not the window";
  const Rect r = s.PixelRect(s.Find("Canvas/Button"));
  const engine::Vec2 onButton{r.x + r.width / 2, r.y + r.height / 2};
  auto push = [&](SDL_Event event) { SDL_PushEvent(&event); };

  push(MouseAt(SDL_MOUSEBUTTONDOWN, *s.sdl, onButton));
  push(MouseAt(SDL_MOUSEBUTTONUP, *s.sdl, onButton));
  s.e->Step();
  EXPECT_EQ(clicks, 1);

  // Pressed in the bar left of the screen, released on the button: no touch began.
  SDL_Event inBar = MouseAt(SDL_MOUSEBUTTONDOWN, *s.sdl, onButton);
  inBar.button.x = 20;
  push(inBar);
  push(MouseAt(SDL_MOUSEBUTTONUP, *s.sdl, onButton));
  s.e->Step();
  EXPECT_EQ(clicks, 1);

  // Pressed on the button and released beyond the window's edge: no click, and the touch has
  // ended, so the next one clicks.
  push(MouseAt(SDL_MOUSEBUTTONDOWN, *s.sdl, onButton));
  SDL_Event away = MouseAt(SDL_MOUSEMOTION, *s.sdl, onButton);
  away.motion.x = -300;
  push(away);
  SDL_Event releasedAway = MouseAt(SDL_MOUSEBUTTONUP, *s.sdl, onButton);
  releasedAway.button.x = -300;
  push(releasedAway);
  s.e->Step();
  EXPECT_EQ(clicks, 1);
  push(MouseAt(SDL_MOUSEBUTTONDOWN, *s.sdl, onButton));
  push(MouseAt(SDL_MOUSEBUTTONUP, *s.sdl, onButton));
  s.e->Step();
  EXPECT_EQ(clicks, 2);
}

// A window of another shape shows the screen scaled into its middle, drawn there by the
// renderer's scale, with black bars beside it: the same picture as the screenshot, smaller.
TEST(SdlBackend, AWideWindowShowsTheScreenScaledBetweenBlackBars) {
  SdlBackend::Options options;
  options.windowWidth = 1200;
  options.windowHeight = 700;
  SdlScene s(options);
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  s.e->Step();
  const PngFile::Image shot = s.Shot("fitted-screen");
  std::vector<uint8_t> window;
  std::string error;
  ASSERT_TRUE(s.sdl->ReadWindowPixels(window, error)) << error;
  auto at = [&](int x, int y) {
    const uint8_t* p = &window[(static_cast<size_t>(y) * 1200 + static_cast<size_t>(x)) * 4];
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  };
  const engine::Letterbox::Area view = s.sdl->Fit().Viewport();
  ASSERT_LT(view.width, 1200);
  for (int y : {5, 350, 695}) {
    EXPECT_EQ(at(view.x / 2, y), 0u) << "the left bar";
    EXPECT_EQ(at(view.x + view.width + view.x / 2, y), 0u) << "the right bar";
  }
  // The button's and the background's pixels, where the fit puts them.
  const Rect button = s.PixelRect(s.Find("Canvas/Button"));
  const float scale = s.sdl->Fit().Scale();
  const int bx = static_cast<int>(button.x + button.width / 2), by = static_cast<int>(button.y + 4);
  EXPECT_EQ(at(view.x + static_cast<int>(static_cast<float>(bx) * scale), view.y + static_cast<int>(static_cast<float>(by) * scale)),
            PixelAt(shot, bx, by));
  EXPECT_EQ(at(view.x + 4, view.y + 4), kBackground);
}

TEST(SdlBackend, TheWheelScrollsTheViewUnderTheMouse) {
  SdlBackend::Options options;
  options.windowWidth = 400;
  options.windowHeight = 900;
  SdlScene s(options);
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  Object& view = s.Find("Canvas/Picture");
  Object* content = s.e->CreateObject("Content", &view);
  content->Rect().sizeDelta = {0, 1000};
  content->Rect().anchorMin = {0, 1};
  content->Rect().anchorMax = {1, 1};
  content->Rect().pivot = {0.5f, 1};
  auto* scroll = view.AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  s.e->Step();
  const Rect r = s.PixelRect(view);

  SDL_Event wheel = MouseAt(SDL_MOUSEWHEEL, *s.sdl, {r.x + r.width / 2, r.y + r.height / 2});
  wheel.wheel.preciseY = -2;
  SDL_PushEvent(&wheel);
  SDL_Event flipped = wheel;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  flipped.wheel.preciseY = -1;  // a natural-scrolling wheel turned the other way
  SDL_PushEvent(&flipped);
  SDL_Event beside = MouseAt(SDL_MOUSEWHEEL, *s.sdl, {r.x - 20, r.y + r.height / 2});
  beside.wheel.preciseY = -1;
  SDL_PushEvent(&beside);
  s.e->Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2 * scroll->ScrollSensitivity() - scroll->ScrollSensitivity());
}

TEST(SdlBackend, FreeTypeWidthsAreThoseOfTheDrawnFont) {
  SdlScene s;
  Object* o = s.e->CreateObject("Label");
  auto* text = o->AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetText("おじさん");
  // The gothic's kana are one em wide.
  EXPECT_NEAR(text->PreferredWidth(), 160, 2);
  text->SetText("ab\nabcdef");
  const float widest = s.e->UI().Measurer().LineWidth("", 40, "abcdef");
  EXPECT_GT(widest, s.e->UI().Measurer().LineWidth("", 40, "ab"));
  EXPECT_FLOAT_EQ(text->PreferredWidth(), widest);
  EXPECT_GE(text->PreferredHeight(), 80);  // two lines of at least one em
}

// The rows and columns of a rect's pixels that differ clearly from the background; an empty
// rect when none does.
Rect InkBounds(const PngFile::Image& image, const Rect& r, uint32_t background) {
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
  for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(image.height, static_cast<int>(r.YMax())); ++y) {
    for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(image.width, static_cast<int>(r.XMax())); ++x) {
      const uint32_t p = PixelAt(image, x, y);
      const int d = std::abs(static_cast<int>(p >> 16 & 0xFF) - static_cast<int>(background >> 16 & 0xFF)) +
                    std::abs(static_cast<int>(p >> 8 & 0xFF) - static_cast<int>(background >> 8 & 0xFF)) +
                    std::abs(static_cast<int>(p & 0xFF) - static_cast<int>(background & 0xFF));
      if (d <= 60) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

// English and German dots sit on the baseline, drawn in the Latin font; in a Japanese line the
// ellipsis keeps the gothic's full-width form at the middle of the line.
TEST(SdlBackend, LatinDotsSitOnTheBaselineAndJapaneseKeepsItsMiddleDots) {
  SdlScene s;
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  auto* label = s.Find("Canvas/German").GetComponent<engine::Text>();
  const float em = static_cast<float>(label->FontSize());
  auto ink = [&](const char* text, const std::string& shot) {
    label->SetText(text);
    s.e->Step();
    return InkBounds(s.Shot(shot), s.PixelRect(label->Owner()), kBackground);
  };
  const Rect letter = ink("n", "letter");
  ASSERT_GT(letter.height, em / 3);
  const float baseline = letter.YMax();
  for (const char* dots : {"…", "...", "Moment mal …"}) {
    const Rect r = ink(dots, "latin");
    EXPECT_NEAR(r.YMax(), baseline, 1.5f) << dots;
  }
  const Rect dots = ink("…", "latin-dots");
  EXPECT_LT(dots.height, em / 4);
  // The right half of "ん…" is the ellipsis.
  const Rect japanese = ink("ん…", "japanese");
  ASSERT_GT(japanese.width, em);
  const Rect right{japanese.Center().x + 2, japanese.y, japanese.width / 2, japanese.height};
  const Rect middleDots = InkBounds(s.Shot("japanese"), right, kBackground);
  ASSERT_GT(middleDots.width, 0);
  EXPECT_LT(middleDots.YMax(), baseline - em / 5);
  EXPECT_GT(middleDots.y, baseline - em * 0.7f);
}

// Widths are remembered by font, size and line: asked again, in any order and after the memory
// started again, each is the width a fresh measurer gives.
TEST(SdlBackend, RememberedLineWidthsAreThoseMeasuredAfresh) {
  SdlScene s;
  engine::TextMeasurer& measurer = s.e->UI().Measurer();
  engine::SdlFontLibrary fonts;
  struct Line {
    float size;
    const char* text;
  };
  const Line lines[] = {{40, "abcdef"}, {41, "abcdef"}, {40.4f, "abcdef"}, {40, "abcdefg"}, {12, "おじさん"}, {13, "おじさん"},
                        {30, "Zurück"},  {30, "Zur"}};
  auto fresh = [&fonts](const Line& l) { return engine::SdlTextMeasurer(fonts).LineWidth("", l.size, l.text); };
  for (int round = 0; round < 2; ++round) {
    for (const Line& l : lines) EXPECT_FLOAT_EQ(measurer.LineWidth("", l.size, l.text), fresh(l)) << l.text << " at " << l.size;
  }
  for (size_t i = 0; i <= engine::SdlTextMeasurer::kMaxRememberedLines; ++i) measurer.LineWidth("", 20, std::to_string(i));
  for (const Line& l : lines) EXPECT_FLOAT_EQ(measurer.LineWidth("", l.size, l.text), fresh(l)) << l.text << " at " << l.size;
  EXPECT_GT(fresh(lines[1]), fresh(lines[0]));
}

TEST(SdlBackend, AMissingFontIsOneErrorAndItsTextDrawsNothing) {
  {
    SdlScene s;
    ASSERT_TRUE(s.e->LoadScene("UiShot"));
    auto* german = s.Find("Canvas/German").GetComponent<engine::Text>();
    german->SetFont("NoSuchFont");
    engine::LogCapture log;
    s.Step(3);
    EXPECT_EQ(german->PreferredWidth(), 0);
    EXPECT_EQ(log.Count("missing font \"NoSuchFont\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    const auto shot = s.Shot("missing-font");
    EXPECT_EQ(InkShare(shot, s.PixelRect(german->Owner()), kBackground), 0);
    EXPECT_GT(InkShare(shot, s.PixelRect(s.Find("Canvas/Japanese")), kBackground), 0.05);
  }
  {
    // No CJK font installed at all: the picture is still drawn, the texts are not.
    SdlBackend::Options options;
    options.fonts = {{}, "", {"/nonexistent/font.ttf"}, ""};
    SdlScene s(options);
    engine::LogCapture log;
    ASSERT_TRUE(s.e->LoadScene("UiShot"));
    s.Step(2);
    EXPECT_EQ(log.Count("no default font"), 1);
    EXPECT_EQ(s.Find("Canvas/Japanese").GetComponent<engine::Text>()->PreferredWidth(), 0);
    const auto shot = s.Shot("no-fonts");
    EXPECT_EQ(InkShare(shot, s.PixelRect(s.Find("Canvas/Japanese")), kBackground), 0);
    EXPECT_GT(InkShare(shot, s.PixelRect(s.Find("Canvas/Picture")), kBackground), 0.5);
  }
}

TEST(SdlBackend, ARectMaskClipsWhatIsDrawnBelowIt) {
  SdlScene s;
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  // A 100 square viewport below the button over a red square four times its size.
  Object* view = s.e->CreateObject("View", &s.Find("Canvas"));
  view->Rect().sizeDelta = {100, 100};
  view->SetAnchoredPosition({0, -400});
  view->AddComponent<engine::RectMask>();
  Object* content = s.e->CreateObject("Content", view);
  content->Rect().sizeDelta = {400, 400};
  content->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
  s.e->Step();
  const PngFile::Image shot = s.Shot("mask");
  EXPECT_EQ(PixelAt(shot, 320, 968), 0xFF0000u);
  EXPECT_EQ(PixelAt(shot, 372, 968), kBackground);  // inside the content, outside the view
  EXPECT_EQ(PixelAt(shot, 320, 1025), kBackground);
  EXPECT_EQ(PixelAt(shot, 320, 912), kBackground);
}

TEST(SdlBackend, ATurnedPictureIsDrawnTurnedAndClippedInTheScreenOrAWindowFittingIt) {
  SdlBackend::Options fitted;
  fitted.windowWidth = 1200;
  fitted.windowHeight = 700;
  for (const SdlBackend::Options& options : {SdlBackend::Options{}, fitted}) {
    SCOPED_TRACE(options.windowWidth > 0 ? "in a wide window" : "in the screen");
    SdlScene s(options);
    ASSERT_TRUE(s.e->LoadScene("UiShot"));
    // Red and green over blue and white, shown 200 square in a 150 wide viewport, a quarter
    // turn to the left.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const uint32_t c = y < 4 ? (x < 4 ? 0xFF0000 : 0x00FF00) : (x < 4 ? 0x0000FF : 0xFFFFFF);
        rgba.insert(rgba.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255});
      }
    }
    auto sprite = engine::Sprite::FromPixels(8, 8, std::move(rgba));
    Object* view = s.e->CreateObject("View", &s.Find("Canvas"));
    view->Rect().sizeDelta = {150, 200};
    view->SetAnchoredPosition({-25, -300});
    view->AddComponent<engine::RectMask>();
    Object* picture = s.e->CreateObject("Picture", view);
    picture->Rect().sizeDelta = {200, 200};
    picture->SetAnchoredPosition({25, 0});
    picture->SetLocalEulerAngles({0, 0, 90});
    picture->AddComponent<engine::Image>()->SetSprite(sprite);
    s.e->Step();
    const PngFile::Image shot = s.Shot("turned");
    // The picture's centre is at (320, 868); after the turn its top row runs down its left side.
    // Samples fall a hair off the texel centres, so channels may differ by a few steps.
    auto near = [&](int x, int y, uint32_t expected) {
      const uint32_t got = PixelAt(shot, x, y);
      for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>(got >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 4) return false;
      return true;
    };
    EXPECT_TRUE(near(270, 818, 0x00FF00u));  // was top right
    EXPECT_TRUE(near(270, 918, 0xFF0000u));  // was top left
    EXPECT_TRUE(near(360, 918, 0x0000FFu));  // was bottom left, inside the view
    EXPECT_EQ(PixelAt(shot, 400, 930), kBackground);  // was bottom right, beyond the view
  }
}

TEST(SdlBackend, PicturesHeldStillLookTheSameDrawnFromTheirCopies) {
  SdlScene s;
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  // A half-transparent picture shown larger than it is, straight and turned, tinted at its own
  // size, and tinted text: the first frame draws them scaled, blitted and tinted as they are
  // copied, later ones from copies made at their shown size, turn and tint.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), 200, static_cast<uint8_t>(120 + x * 16)});
  auto sprite = engine::Sprite::FromPixels(8, 8, std::move(rgba));
  for (float angle : {0.0f, 30.0f}) {
    Object* picture = s.e->CreateObject("Picture", &s.Find("Canvas"));
    picture->Rect().sizeDelta = {150, 110};
    picture->SetAnchoredPosition({angle == 0 ? -150.0f : 150.0f, -300});
    picture->SetLocalEulerAngles({0, 0, angle});
    picture->AddComponent<engine::Image>()->SetSprite(sprite);
  }
  Object* tinted = s.e->CreateObject("Tinted", &s.Find("Canvas"));
  tinted->Rect().sizeDelta = {8, 8};
  tinted->SetAnchoredPosition({0, -450});
  auto* tintedImage = tinted->AddComponent<engine::Image>();
  tintedImage->SetSprite(sprite);
  tintedImage->SetColor({0.5f, 0.9f, 0.3f, 0.8f});
  s.Find("Canvas/Japanese").GetComponent<engine::Text>()->SetColor({0.8f, 0.2f, 0.4f, 1});
  s.Find("Canvas/German").GetComponent<engine::Text>()->SetColor({0.1f, 0.6f, 0.9f, 0.7f});
  s.e->Step();
  const PngFile::Image first = s.Shot("held-first");
  for (int i = 0; i < 4; ++i) s.e->Step();
  const PngFile::Image later = s.Shot("held-later");
  int worst = 0;
  for (size_t i = 0; i < first.rgba.size(); ++i) worst = std::max(worst, std::abs(first.rgba[i] - later.rgba[i]));
  EXPECT_LE(worst, 3);
}

// A still screen is drawn until its pictures are drawn from their copies, then no more: the
// last frame drawn is what the screen shows and what a screenshot writes. A change draws again.
TEST(SdlBackend, AStillScreenIsDrawnUntilSettledThenNotUntilSomethingChanges) {
  SdlScene s;
  ASSERT_TRUE(s.e->LoadScene("UiShot"));
  auto* japanese = s.Find("Canvas/Japanese").GetComponent<engine::Text>();
  japanese->SetColor({0.8f, 0.2f, 0.4f, 1});
  s.Step(1);
  const uint64_t first = s.sdl->FramesDrawn();
  s.Step(10);
  const uint64_t settled = s.sdl->FramesDrawn();
  EXPECT_GT(settled, first) << "the tinted line's copy is drawn once it is made";
  const PngFile::Image before = s.Shot("still-before");
  s.Step(60);
  EXPECT_EQ(s.sdl->FramesDrawn(), settled);
  const PngFile::Image later = s.Shot("still-later");
  EXPECT_EQ(before.rgba, later.rgba);

  s.Find("Canvas/Button").GetComponent<engine::Image>()->SetColor({0.2f, 0.7f, 0.3f, 1});
  s.Step(1);
  EXPECT_EQ(s.sdl->FramesDrawn(), settled + 1);
  const Rect button = s.PixelRect(s.Find("Canvas/Button"));
  EXPECT_EQ(PixelAt(s.Shot("changed"), static_cast<int>(button.x) + 4, static_cast<int>(button.y) + 4), 0x33B34Du);
}

TEST(SdlBackend, NoScreenshotBeforeTheFirstFrame) {
  SdlScene s;
  std::string error;
  testing_support::TempDir dir;
  EXPECT_FALSE(s.e->GetBackend()->SaveScreenshot(dir.Path() / "early.png", error));
  EXPECT_EQ(error, "no frame has been drawn yet");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "early.png"));
}

}  // namespace
