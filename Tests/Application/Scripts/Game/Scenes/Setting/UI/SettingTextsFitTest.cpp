#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlBottom.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlMiddle.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlReleasee.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/SettingUI.h"
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"
#include "Platform/Engine/Backend/Sdl/SdlTextMeasurer.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/TextMeasurer.h"
#include "Tests/Application/Scripts/Game/Scenes/Setting/SettingScreen.h"

// Every name and text of the collection and its unlock dialog, in every language, drawn inside
// the part of its card, strip, ribbon, panel or button that the art leaves free, with room to spare: measured with the fixed
// advance of the tests and with the font the game draws with.
namespace setting_texts_fit_test {
namespace {

using setting_test::Character;
using setting_test::SettingScreen;

// Room kept between a text and its frame, in canvas units: beside it, and above and below its
// line box (which holds the line's leading too).
constexpr float kSideMargin = 8;
constexpr float kLineMargin = 2;

// The part of a frame's picture that is free for text, in the sprite's pixels from its top
// left: inside the ink of its outline (Tools/content/ui.py draws them).
struct FreeArt {
  float width, height;  // the sprite
  float left, top, right, bottom, radius;
};
constexpr FreeArt kCard{184, 232, 7.25f, 7.25f, 176.75f, 220.75f, 23.75f};      // NodeCard
constexpr FreeArt kStrip{168, 44, 2, 2, 166, 42, 20};                             // Tag
constexpr FreeArt kRibbon{560, 72, 46.25f, 6.25f, 513.75f, 51.75f, 9.75f};      // Ribbon, RibbonAd
constexpr FreeArt kPanel{600, 150, 23.5f, 23.5f, 576.5f, 118.5f, 26.5f};        // PanelWide's dashes
constexpr FreeArt kDialog{560, 440, 23.5f, 23.5f, 536.5f, 408.5f, 26.5f};       // Panel's dashes
constexpr FreeArt kYes{300, 104, 6.5f, 6.5f, 293.5f, 88.5f, 28.2f};             // ButtonMedium's face
constexpr FreeArt kNo{220, 92, 6.5f, 6.5f, 213.5f, 76.5f, 24.4f};               // ButtonSmall's face

// The real cast, as the character list has it.
std::vector<Character> RealCast() {
  const auto list = nlohmann::json::parse(setting_test::Bytes(testing_support::RepoPath("Content/ScriptableObject/OjisanDataList.json")));
  std::vector<Character> cast;
  for (const auto& r : list["data"]["ojisanDatas"]) cast.push_back({r["id"], r["sortNo"], r["openType"], r["countAngry"]});
  return cast;
}

testing_support::TestEngine::Options In(engine::SystemLanguage language) {
  testing_support::TestEngine::Options o;
  o.language = language;
  return o;
}

// The collection screen of the real cast in one language, measured by the given measurer.
class Collection : public SettingScreen {
 public:
  Collection(engine::SystemLanguage language, std::unique_ptr<engine::TextMeasurer> measurer)
      : SettingScreen(RealCast(), In(language)) {
    if (measurer) e->UI().SetTextMeasurer(std::move(measurer));
  }

  // The drawn text's box, in canvas units: its widest line as the renderer draws it (at the
  // whole pixel size nearest its scale) and its lines' boxes, about the label's centre.
  engine::Rect Drawn(const engine::Text& label) {
    engine::TextMeasurer& m = e->UI().Measurer();
    const float s = label.Owner().LocalScale().x;
    const float px = std::max(1.0f, std::round(static_cast<float>(label.FontSize()) * s));
    float width = label.PreferredWidth() * s;
    for (std::string_view line : label.Lines()) width = std::max(width, m.LineWidth(label.Font(), px, line));
    const float height = label.PreferredHeight() * s;
    const engine::Vec2 c = label.Owner().Rect().computed.Center();
    return {c.x - width / 2, c.y - height / 2, width, height};
  }

  // How the text of the label sits in the free part of the frame's picture; empty when well.
  std::string Check(const engine::Text& label, const engine::Object& frame, const FreeArt& art) {
    const engine::Rect f = frame.Rect().computed;
    const float sx = f.width / art.width, sy = f.height / art.height;
    const float left = f.x + art.left * sx, right = f.x + art.right * sx;
    const float top = f.YMax() - art.top * sy, bottom = f.YMax() - art.bottom * sy;
    const float radius = art.radius * std::min(sx, sy);
    const engine::Rect d = Drawn(label);
    std::string fault;
    if (d.x < left + kSideMargin || d.XMax() > right - kSideMargin) fault += " beside";
    if (d.y < bottom + kLineMargin || d.YMax() > top - kLineMargin) fault += " above or below";
    // The rounded corners: each corner of the text at least the margin inside the arc.
    for (const engine::Vec2 p : {engine::Vec2{d.x, d.y}, {d.x, d.YMax()}, {d.XMax(), d.y}, {d.XMax(), d.YMax()}}) {
      const float cx = std::clamp(p.x, left + radius, right - radius);
      const float cy = std::clamp(p.y, bottom + radius, top - radius);
      if (std::hypot(p.x - cx, p.y - cy) > radius - kLineMargin) fault += " in a corner";
    }
    if (fault.empty()) return "";
    return "\"" + label.GetText() + "\":" + fault + " (text " + std::to_string(d.x) + ".." + std::to_string(d.XMax()) + " x " +
           std::to_string(d.y) + ".." + std::to_string(d.YMax()) + ", free " + std::to_string(left) + ".." +
           std::to_string(right) + " x " + std::to_string(bottom) + ".." + std::to_string(top) + ")";
  }

  // Every shown text of the screen against its frame.
  void ExpectEveryTextInItsFrame() {
    e.Step(2);
    auto& ui = *Manager().SettingUi();
    int checked = 0;
    auto expect = [&](const engine::Text* label, const engine::Object* frame, const FreeArt& art) {
      ASSERT_NE(label, nullptr);
      ASSERT_NE(frame, nullptr);
      if (!label->Owner().ActiveInHierarchy() || label->GetText().empty()) return;
      ASSERT_GT(frame->Rect().computed.width, 0) << frame->Path() << " is not laid out";
      EXPECT_EQ(Check(*label, *frame, art), "") << label->Owner().Path();
      ++checked;
    };
    for (const auto& node : Manager().NodeOjisanList()) {
      expect(node->LabelOjisan(), node->Owner().Find("Card"), kCard);
      expect(node->LabelOpen(), &node->LabelOpen()->Owner(), kStrip);
    }
    for (auto* section : {&ui.CtrlMiddle().CtrlReleaseNum(), &ui.CtrlMiddle().CtrlReleaseAd()}) {
      expect(section->Label(), section->Label()->Owner().Parent()->Find("Ribbon"), kRibbon);
    }
    expect(ui.CtrlBottom().TextCryCount(), &ui.CtrlBottom().Owner(), kPanel);
    expect(ui.CtrlBottom().TextRelease(), &ui.CtrlBottom().Owner(), kPanel);
    EXPECT_GE(checked, 5);
  }

  // The unlock dialog of every ad-locked character: its question and its two buttons.
  void ExpectEveryDialogTextInItsFrame() {
    Manager().SettingUi()->CtrlMiddle().Scroller()->SetVerticalNormalizedPosition(0);  // the ad section in view
    e.Step(2);
    int opened = 0;
    for (const auto& node : Manager().NodeOjisanList()) {
      if (node->Owner().Parent() != Manager().SettingUi()->CtrlMiddle().CtrlReleaseAd().CtrlNodes()) continue;
      TapNode(node->OjisanId());
      ASSERT_TRUE(e.StepUntil([this] { return DialogShown(); }, 120)) << "no dialog for " << node->OjisanId();
      UIDialogAds& dialog = *Manager().UiDialogAds();
      const engine::Object& panel = *dialog.Text()->Owner().Parent();
      EXPECT_EQ(Check(*dialog.Text(), panel, kDialog), "");
      EXPECT_EQ(Check(*dialog.ButtonYes().text, dialog.ButtonYes().button->Owner(), kYes), "");
      EXPECT_EQ(Check(*dialog.ButtonNo().text, dialog.ButtonNo().button->Owner(), kNo), "");
      TapObject(dialog.ButtonNo().button->Owner());
      ASSERT_TRUE(e.StepUntil([this] { return DialogClosed(); }, 120));
      ++opened;
    }
    EXPECT_GE(opened, 1);
  }
  // Open, or closed, and done animating: input is back on.
  bool DialogShown() { return DialogOpen() && InputOn(); }
  bool DialogClosed() { return !DialogOpen() && InputOn(); }
  bool DialogOpen() {
    const engine::Object* dialog = e->FindByPath("Setting/UICanvas/UIDialogAds");
    return dialog && dialog->ActiveSelf();
  }
  bool InputOn() {
    const engine::Object* input = e->FindByPath("EventSystem");
    return input && input->ActiveSelf();
  }
};

struct Measuring {
  const char* name;
  bool realFont;
};

class SettingTextsFit : public ::testing::TestWithParam<Measuring> {
 protected:
  void SetUp() override {
    if (!GetParam().realFont) return;
    if (TTF_Init() != 0) GTEST_SKIP() << "no font engine here";
    ttf = true;
    fonts = std::make_unique<engine::SdlFontLibrary>();
    if (!fonts->Face("")) GTEST_SKIP() << "the game's font is not installed here";
  }
  void TearDown() override {
    fonts.reset();
    if (ttf) TTF_Quit();
  }
  std::unique_ptr<engine::TextMeasurer> Measurer() {
    return fonts ? std::make_unique<engine::SdlTextMeasurer>(*fonts) : nullptr;
  }

  std::unique_ptr<engine::SdlFontLibrary> fonts;
  bool ttf = false;
};

// A new player's record shows every condition; one far past every threshold shows the widest
// count and no condition of a count-locked character.
TEST_P(SettingTextsFit, EveryNameAndTextKeepsAMarginInsideItsFrameInEveryLanguage) {
  for (engine::SystemLanguage language :
       {engine::SystemLanguage::Japanese, engine::SystemLanguage::English, engine::SystemLanguage::German}) {
    for (int count : {0, 123456}) {
      SCOPED_TRACE(std::string(language == engine::SystemLanguage::Japanese ? "ja" : language == engine::SystemLanguage::English ? "en" : "de") +
                   ", angry count " + std::to_string(count));
      Collection screen(language, Measurer());
      Collection::Record().AngryCount = count;
      screen.Enter();
      ASSERT_NO_FATAL_FAILURE(screen.ExpectEveryTextInItsFrame());
      if (count == 0) {
        ASSERT_NO_FATAL_FAILURE(screen.ExpectEveryDialogTextInItsFrame());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ByMeasurer, SettingTextsFit, ::testing::Values(Measuring{"FixedAdvance", false}, Measuring{"GameFont", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setting_texts_fit_test
