// The layout pass keeps what it found in still subtrees; what is drawn must still follow every
// real change. Each step is drawn twice: as the running pass leaves it, and after every object
// is stamped as changed, so that the pass lays the whole tree out afresh. The two pictures
// must be the same, and each step's change must show where it should.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Platform/Engine/UI/VerticalLayoutGroup.h"
#include "Tests/Platform/Engine/Backend/Sdl/SdlTestEngine.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace sdl_layout_reuse_test {

using engine::Object;
using engine::PngFile;

constexpr uint32_t kBackground = 0x102030;
constexpr uint32_t kRowColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};

// A canvas with a 300 x 200 scroll view over six 100-high rows stacked by a vertical group,
// and a label on a bar of its own below it.
class ListScene : public testing_support::SdlTestEngine {
 public:
  ListScene() {
    Object* canvas = e->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Object* background = e->CreateObject("Background", canvas);
    background->Rect().anchorMin = {0, 0};
    background->Rect().anchorMax = {1, 1};
    background->AddComponent<engine::Image>()->SetColor(Colour(kBackground));

    view = e->CreateObject("View", canvas);
    view->Rect().sizeDelta = {300, 200};
    view->SetAnchoredPosition({0, 200});
    view->AddComponent<engine::RectMask>();
    content = e->CreateObject("Content", view);
    content->Rect().anchorMin = content->Rect().anchorMax = {0.5f, 1};
    content->Rect().pivot = {0.5f, 1};
    content->Rect().sizeDelta = {300, 0};
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetFitHeight(true);
    for (int i = 0; i < 6; ++i) {
      Object* row = e->CreateObject("Row" + std::to_string(i), content);
      row->Rect().sizeDelta = {300, 100};
      row->AddComponent<engine::Image>()->SetColor(Colour(kRowColours[i]));
      rows.push_back(row);
    }
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);

    Object* bar = e->CreateObject("Bar", canvas);
    bar->Rect().sizeDelta = {600, 80};
    bar->SetAnchoredPosition({0, -200});
    bar->AddComponent<engine::Image>()->SetColor(Colour(0x000000));
    Object* labelObject = e->CreateObject("Label", bar);
    labelObject->Rect().anchorMin = {0, 0};
    labelObject->Rect().anchorMax = {1, 1};
    label = labelObject->AddComponent<engine::Text>();
    label->SetFontSize(48);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetText("i");
  }

  static engine::Color Colour(uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, 1};
  }

  PngFile::Image Shot() {
    std::vector<uint8_t> rgba;
    std::string error;
    PngFile::Image image;
    EXPECT_TRUE(sdl->ReadPixels(rgba, error)) << error;
    image.width = sdl->Width();
    image.height = sdl->Height();
    image.rgba = std::move(rgba);
    return image;
  }

  // The frame as the running pass draws it; fails the test unless a pass laid out afresh
  // draws the same.
  PngFile::Image StepAndCompare(const std::string& step) {
    e->Step();
    PngFile::Image kept = Shot();
    for (Object* root : {e->FindByPath("Canvas")}) StampAll(*root);
    e->UI().LayOut();
    sdl->Render(*e);
    const PngFile::Image fresh = Shot();
    EXPECT_TRUE(kept.rgba == fresh.rgba) << step << ": the kept layout draws otherwise than a fresh one";
    return kept;
  }

  static void StampAll(Object& o) {
    o.MarkChanged();
    for (Object* child : o.Children()) StampAll(*child);
  }

  // Screenshot pixels, rows from the top.
  static uint32_t PixelAt(const PngFile::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  }

  // How many columns of the bar's middle row are not black: the drawn text's width.
  static int InkColumns(const PngFile::Image& image) {
    int ink = 0;
    for (int x = 20; x < 620; ++x) {
      for (int y = 738; y < 798; ++y) {
        if (PixelAt(image, x, y) != 0) {
          ++ink;
          break;
        }
      }
    }
    return ink;
  }

  Object* view = nullptr;
  Object* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::Text* label = nullptr;
  std::vector<Object*> rows;
};

// The view spans screenshot columns 170 to 470 and rows 268 to 468 (its centre 200 above the
// screen's); a row is 100 high.
constexpr int kX = 320;
constexpr int kFirstRowY = 318;
constexpr int kSecondRowY = 418;

TEST(SdlLayoutReuse, AChangeLaysOutOnlyThePathToItAndDrawsAsAFreshPass) {
  ListScene s;
  const PngFile::Image first = s.StepAndCompare("first frame");
  EXPECT_EQ(ListScene::PixelAt(first, kX, kFirstRowY), kRowColours[0]);
  EXPECT_EQ(ListScene::PixelAt(first, kX, kSecondRowY), kRowColours[1]);
  EXPECT_EQ(ListScene::PixelAt(first, kX, 500), kBackground);  // below the view: row 2 is clipped
  s.e->Step();
  // The canvas, the view, the content and the row: the other rows, the bar and its label, and
  // the background are as the last pass left them.
  s.rows[1]->GetComponent<engine::Image>()->SetColor(ListScene::Colour(0xFFFFFF));
  const PngFile::Image recoloured = s.StepAndCompare("recoloured");
  s.e->Step();
  s.rows[1]->GetComponent<engine::Image>()->SetColor(ListScene::Colour(0x808080));
  s.e->UI().LayOut();
  EXPECT_EQ(s.e->UI().LaidOutLastPass(), 4u);
  EXPECT_EQ(ListScene::PixelAt(recoloured, kX, kSecondRowY), 0xFFFFFFu);
  EXPECT_EQ(ListScene::PixelAt(recoloured, kX, kFirstRowY), kRowColours[0]);
}

TEST(SdlLayoutReuse, ScrollTextActivationAndAMoveEachFrameShowAtOnce) {
  ListScene s;
  s.StepAndCompare("first frame");
  s.e->Step();

  // Scrolled to the bottom: rows 4 and 5 fill the view.
  s.scroll->SetVerticalNormalizedPosition(0);
  PngFile::Image shot = s.StepAndCompare("scrolled");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kFirstRowY), kRowColours[4]);
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kSecondRowY), kRowColours[5]);
  s.scroll->SetVerticalNormalizedPosition(1);
  shot = s.StepAndCompare("scrolled back");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kFirstRowY), kRowColours[0]);

  // A longer text draws wider, in the same frame.
  const int narrow = ListScene::InkColumns(shot);
  s.label->SetText("WWWWWW");
  shot = s.StepAndCompare("text");
  EXPECT_GT(ListScene::InkColumns(shot), narrow + 100);

  // The first row hidden: the stack closes up beneath the still view.
  s.rows[0]->SetActive(false);
  shot = s.StepAndCompare("row hidden");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kFirstRowY), kRowColours[1]);
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kSecondRowY), kRowColours[2]);
  s.rows[0]->SetActive(true);
  shot = s.StepAndCompare("row shown");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kFirstRowY), kRowColours[0]);

  // A row grown through its writable rect pushes the next one down.
  s.rows[0]->Rect().sizeDelta.y = 150;
  shot = s.StepAndCompare("row grown");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, 410), kRowColours[0]);
  EXPECT_EQ(ListScene::PixelAt(shot, kX, 425), kRowColours[1]);

  // The whole view moved a little every frame, as an animation or a routine moves it.
  for (int frame = 1; frame <= 5; ++frame) {
    s.view->SetAnchoredPosition({static_cast<float>(frame * 10), 200});
    shot = s.StepAndCompare("moved " + std::to_string(frame));
    EXPECT_EQ(ListScene::PixelAt(shot, 170 + frame * 10 + 2, kFirstRowY), kRowColours[0]) << frame;
    EXPECT_EQ(ListScene::PixelAt(shot, 170 + frame * 10 - 2, kFirstRowY), kBackground) << frame;
  }

  // A colour change is the renderer's to show: nothing needs laying out for it.
  s.rows[0]->GetComponent<engine::Image>()->SetColor(ListScene::Colour(0xFFFFFF));
  shot = s.StepAndCompare("recoloured");
  EXPECT_EQ(ListScene::PixelAt(shot, 170 + 50 + 2, kFirstRowY), 0xFFFFFFu);
}

TEST(SdlLayoutReuse, ARowAddedToAStillStackAndOneDestroyedShowInTheirFrame) {
  ListScene s;
  s.scroll->SetVerticalNormalizedPosition(1);
  s.StepAndCompare("first frame");
  s.e->Step();
  Object* extra = s.e->CreateObject("Extra", s.content);
  extra->Rect().sizeDelta = {300, 100};
  extra->AddComponent<engine::Image>()->SetColor(ListScene::Colour(0xFFFFFF));
  extra->SetSiblingIndex(0);
  PngFile::Image shot = s.StepAndCompare("row added first");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kFirstRowY), 0xFFFFFFu);
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kSecondRowY), kRowColours[0]);
  s.e->Destroy(extra);
  s.StepAndCompare("destroyed at the end of the frame");
  shot = s.StepAndCompare("row gone");
  EXPECT_EQ(ListScene::PixelAt(shot, kX, kFirstRowY), kRowColours[0]);
}

}  // namespace sdl_layout_reuse_test
