/*
 * Checks the way from files on disk to live UI objects. Each test writes pictures or a scene
 * template into a temporary content folder, then builds an engine on that folder and loads from
 * it. The picture tests cover a round trip through PngFile and files that must fail to load; the
 * template test loads a whole canvas and reads every kind of field back through the components'
 * getters, then clones a button.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace ui_content_test {
namespace {

using engine::Object;
using engine::Sprite;

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  // An ofstream does not create missing folders, so they must exist before it opens the file.
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps line-end bytes in the PNG data as they are. The temporary stream closes at
  // the end of the statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Well-formed PNG chunks that claim a picture of the given size and hold no pixels.
std::string PngClaiming(uint32_t width, uint32_t height) {
  // PNG stores its integers with the high byte first. The braces build a string of exactly four
  // chars, zero bytes included.
  auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  auto chunk = [&](const std::string& typeAndData) {
    // The checksum covers the type and the data but not the length field, while the length counts
    // the data alone. For IHDR the argument holds 17 bytes and the length says 13.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
    return be32(static_cast<uint32_t>(typeAndData.size() - 4)) + typeAndData + be32(static_cast<uint32_t>(crc));
  };
  // After width and height come bit depth 8, colour type 6 (RGBA) and three zero bytes for
  // compression, filter and interlace. IDAT is empty, so only the header speaks of a size.
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR" + be32(width) + be32(height) + std::string{8, 6, 0, 0, 0}) +
         chunk("IDAT") + chunk("IEND");
}

class UiContentTest : public ::testing::Test {
 protected:
  testing_support::TempDir content;
  // Called by a test once its files are written. The engine is a local of the test body, so it is
  // gone before the fixture removes the folder it reads from.
  testing_support::TestEngine Engine() {
    testing_support::TestEngine::Options options;
    options.content = content.Path();
    return testing_support::TestEngine(options);
  }
};

TEST_F(UiContentTest, APngDecodesWithItsNativeSize) {
  engine::PngFile::Image picture{3, 2, {}};
  // Six pixels whose red runs from 0 to 200 and whose alpha runs from 255 down to 250, so swapped
  // pixels or a lost alpha channel would show in the comparison.
  for (int i = 0; i < 6; ++i) picture.rgba.insert(picture.rgba.end(), {uint8_t(i * 40), 0, 255, uint8_t(255 - i)});
  std::string error;
  ASSERT_TRUE(engine::PngFile::Write(content.Path() / "Sprite/Dot.png", picture, error)) << error;
  auto e = Engine();
  auto sprite = e->Content().Load<Sprite>("Sprite/Dot");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->NativeSize(), (engine::Vec2{3, 2}));
  EXPECT_EQ(sprite->Pixels(), picture.rgba);

  Object* o = e->CreateObject("Image");
  // Stretched anchors on purpose: a size delta equals the real size only where both anchors
  // coincide, so SetNativeSize has to pull anchorMax back onto anchorMin.
  o->Rect().anchorMin = {0, 0};
  o->Rect().anchorMax = {1, 1};
  auto* image = o->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetNativeSize();
  EXPECT_EQ(o->Rect().sizeDelta, (engine::Vec2{3, 2}));
  EXPECT_EQ(o->Rect().anchorMax, (engine::Vec2{0, 0}));
}

TEST_F(UiContentTest, APngThatDoesNotDecodeIsOneLoggedErrorAndNone) {
  WriteFile(content.Path() / "Sprite/Text.png", "this is no picture");
  // The size is modest here, so what fails is the missing pixel data and not the size limit.
  WriteFile(content.Path() / "Sprite/Truncated.png", PngClaiming(4, 4));
  WriteFile(content.Path() / "Sprite/Huge.png", PngClaiming(100000, 100000));
  // Each side allowed, but a gigabyte of pixels from a file of a few bytes.
  WriteFile(content.Path() / "Sprite/Large.png", PngClaiming(16384, 16384));
  auto e = Engine();
  engine::LogCapture log;
  for (const char* path : {"Sprite/Text", "Sprite/Truncated", "Sprite/Huge", "Sprite/Large"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(e->Content().Load<Sprite>(path), nullptr);
    // The second load must give null again without another message: eight loads, yet four errors
    // in the count below.
    EXPECT_EQ(e->Content().Load<Sprite>(path), nullptr);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_EQ(log.Count("Huge.png: PNG of 100000x100000 pixels is refused"), 1);
  EXPECT_EQ(log.Count("Large.png: PNG of 16384x16384 pixels is refused"), 1);

}

TEST_F(UiContentTest, TemplatesNameTheUiComponentsAndTheirFields) {
  // Enum fields are plain numbers: alignment 4 reads back as MiddleCenter, constraint 1 as
  // FixedColumnCount and movementType 2 as Clamped. Colours come as a hex string or as an array.
  // The ScrollRect names its content by scene path, and that object stands later in the template
  // than the component, so the reference can only be resolved once the children exist.
  WriteFile(content.Path() / "Scene/Ui.json", R"({"kind": "scene", "roots": [
    {"name": "EventSystem", "components": [{"type": "EventSystem", "dragThreshold": 12}]},
    {"name": "Canvas", "components": [
       {"type": "Canvas", "sortingOrder": 3},
       {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [640, 1136], "matchWidthOrHeight": 1}],
     "children": [
       {"name": "Label", "rect": {"size": [300, 40]},
        "components": [{"type": "Text", "text": "おじさん", "fontSize": 30, "alignment": 4, "color": "#FF0000"}]},
       {"name": "Button", "components": [{"type": "Image", "color": [0, 0, 1, 0.5]}, {"type": "Button", "interactable": false}]},
       {"name": "Grid", "components": [{"type": "GridLayoutGroup", "cellSize": [200, 260], "spacing": [0, -25],
                                        "constraint": 1, "constraintCount": 3, "padding": [1, 2, 3, 4]}]},
       {"name": "View", "components": [{"type": "RectMask"}, {"type": "ScrollRect", "content": "Canvas/View/Content",
                                        "horizontal": false, "movementType": 2}],
        "children": [{"name": "Content"}]}]}]})");
  auto e = Engine();
  engine::LogCapture log;
  ASSERT_TRUE(e->LoadScene("Ui"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  EXPECT_EQ(e.Find("EventSystem").GetComponent<engine::EventSystem>()->DragThreshold(), 12);
  EXPECT_EQ(e.Find("Canvas").GetComponent<engine::Canvas>()->SortingOrder(), 3);
  EXPECT_EQ(e.Find("Canvas").GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), 1);
  auto* label = e.Find("Canvas/Label").GetComponent<engine::Text>();
  EXPECT_EQ(label->GetText(), "おじさん");
  EXPECT_EQ(label->Alignment(), engine::TextAnchor::MiddleCenter);
  // The hex form gives no alpha, which then defaults to 1.
  EXPECT_EQ(label->GetColor(), (engine::Color{1, 0, 0, 1}));
  // Four wide characters of 1 em at font size 30.
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 120);
  EXPECT_FALSE(e.Find("Canvas/Button").GetComponent<engine::Button>()->Interactable());
  auto* grid = e.Find("Canvas/Grid").GetComponent<engine::GridLayoutGroup>();
  EXPECT_EQ(grid->CellSize(), (engine::Vec2{200, 260}));
  EXPECT_EQ(grid->Padding(), (engine::RectOffset{1, 2, 3, 4}));
  EXPECT_EQ(grid->GetConstraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
  auto* scroll = e.Find("Canvas/View").GetComponent<engine::ScrollRect>();
  // Compares addresses: the field must hold this very object, not one that merely has the same
  // name.
  EXPECT_EQ(scroll->Content(), &e.Find("Canvas/View/Content"));
  EXPECT_EQ(scroll->GetMovementType(), engine::ScrollRect::MovementType::Clamped);
  EXPECT_FALSE(scroll->Horizontal());

  // A cloned button keeps its fields; its listeners are code's and stay behind.
  auto* original = e.Find("Canvas/Button").GetComponent<engine::Button>();
  // Without a listener on the original, the count of 0 on the copy would prove nothing.
  original->AddListener([] {});
  Object* copy = e->Instantiate(original->Owner(), &e.Find("Canvas"));
  EXPECT_FALSE(copy->GetComponent<engine::Button>()->Interactable());
  EXPECT_EQ(copy->GetComponent<engine::Button>()->ListenerCount(), 0u);
}

}  // namespace
}  // namespace ui_content_test
