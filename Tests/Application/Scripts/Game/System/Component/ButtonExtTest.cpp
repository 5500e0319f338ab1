/*
 * Puts a ButtonExt over a real button, image and text in a test engine and checks text fitting,
 * listeners, enabling, hiding and loading from a layout. SetText changes the string alone; the
 * label's scale follows when UpdateScale compares the text's width with the label's box. The
 * fixture wires the references by hand, while the last test lets a template fill them through the
 * holder's field table.
 */
#include "Application/Scripts/Game/System/Component/ButtonExt.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Platform/Engine/Objects/NullReference.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/FixedAdvanceTextMeasurer.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::Vec3;

// A widget that owns a button wrapper, filled by its layout.
class ButtonHolder : public engine::Component {
  // Instantiating the layout can create this component only after the test has registered its
  // type.
  ENGINE_COMPONENT(ButtonHolder)
 public:
  ButtonExt buttonExt;
  static void Fields(engine::FieldTable& t) { t.Field("buttonExt", &ButtonHolder::buttonExt); }
};

// At font size 20 every ASCII character is 10 units wide.
constexpr int kFontSize = 20;

class ButtonExtTest : public ::testing::Test {
 protected:
  // The label is a child of the button's object, so hiding the button hides the label with it. The
  // engine member is already built when this body runs.
  ButtonExtTest() {
    Object* object = e->CreateObject("Button");
    ext.button = object->AddComponent<engine::Button>();
    ext.buttonImage = object->AddComponent<engine::Image>();
    label = e->CreateObject("Text", object);
    ext.text = label->AddComponent<engine::Text>();
    ext.text->SetFontSize(kFontSize);
  }

  // The width goes in before UpdateScale, which reads it. SetText alone would leave the scale of
  // the previous fit in place.
  void Fit(float width, std::string text) {
    label->Rect().sizeDelta = {width, 40};
    ext.SetText(std::move(text));
    ext.UpdateScale();
  }

  static testing_support::TestEngine::Options Content() {
    testing_support::TestEngine::Options o;
    o.content = testing_support::RepoPath("Tests/Application/Scripts/Game/System/Component/Content");
    return o;
  }

  // Declared ahead of the wrapper, so the engine is constructed first and destroyed last.
  testing_support::TestEngine e{Content()};
  ButtonExt ext;
  Object* label = nullptr;
};

TEST_F(ButtonExtTest, TextFitTable) {
  struct Case {
    const char* name;
    float width;
    std::string text;
    float scale;
  };
  // The scale is box width over text width, kept within 0 to 1: 20 letters are 200 wide, so a box
  // of 100 gives 0.5. The seven Japanese characters count 20 units each, 140 in all. Empty text
  // has no width to divide by and stays at 1, unless the box is negative.
  const Case cases[] = {
      {"narrower than its box", 100, "abcd", 1.0f},
      {"twice as wide as its box", 100, std::string(20, 'a'), 0.5f},
      {"Japanese, wider", 100, "おじさん大集合", 100.0f / 140.0f},
      {"empty text", 100, "", 1.0f},
      {"empty text, zero width", 0, "", 1.0f},
      {"empty text, negative width", -20, "", 0.0f},
      {"text, zero width", 0, "abc", 0.0f},
  };
  // The rows share one label, so each fit must replace the scale left by the row before.
  for (const auto& c : cases) {
    Fit(c.width, c.text);
    EXPECT_EQ(label->LocalScale(), Vec3(c.scale, c.scale, c.scale)) << c.name;
    // Fitting works through the scale alone; the box and the font size keep their values.
    EXPECT_EQ(label->Rect().sizeDelta.x, c.width) << c.name;
    EXPECT_EQ(ext.text->FontSize(), kFontSize) << c.name;
  }
}

TEST_F(ButtonExtTest, TheScaleChangesOnlyWhenAskedFor) {
  Fit(100, std::string(20, 'a'));
  // A second update must give 0.5 again, not 0.25: the text is measured without the scale already
  // applied.
  ext.UpdateScale();
  EXPECT_EQ(label->LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
  ext.SetText("ok");
  EXPECT_EQ(label->LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
  ext.UpdateScale();
  EXPECT_EQ(label->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(ButtonExtTest, ListenersAccumulateUntilRemoved) {
  int first = 0;
  int second = 0;
  ext.AddListener([&] { ++first; });
  // The same action added twice counts twice, so one click makes 2.
  ext.AddListener([&] { ++first; });
  ext.button->Click();
  EXPECT_EQ(first, 2);
  ext.RemoveAllListeners();
  ext.AddListener([&] { ++second; });
  ext.button->Click();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
}

TEST_F(ButtonExtTest, EnableKeepsTheButtonShownAndSetActiveHidesIt) {
  int clicks = 0;
  ext.AddListener([&] { ++clicks; });
  // Disabling stops clicks from reaching the listeners but leaves the object active.
  ext.Enable(false);
  EXPECT_FALSE(ext.IsEnable());
  EXPECT_TRUE(ext.gameObject()->ActiveInHierarchy());
  ext.button->Click();
  EXPECT_EQ(clicks, 0);
  ext.Enable(true);
  ext.SetActive(false);
  EXPECT_FALSE(label->ActiveInHierarchy());
  ext.SetActive(true);
  ext.button->Click();
  // One in total: the click made while disabled was dropped, not kept for later.
  EXPECT_EQ(clicks, 1);

  ext.ChangeColorButtonImage({1, 0, 0, 0.5f});
  EXPECT_EQ(ext.buttonImage->GetColor().a, 0.5f);
}

TEST_F(ButtonExtTest, TheLayoutFillsTheReferencesAndEmptyOnesThrow) {
  e->Components().Register<ButtonHolder>();
  auto* empty = e->CreateObject("Empty")->AddComponent<ButtonHolder>();
  // A wrapper whose references were never filled reports it with an exception.
  EXPECT_THROW(empty->buttonExt.SetText("x"), engine::NullReference);

  auto layout = e->Content().Load<engine::Template>("Prefab/Widget");
  ASSERT_NE(layout, nullptr);
  Object* widget = e->Instantiate(*layout);
  ButtonExt& loaded = widget->GetComponent<ButtonHolder>()->buttonExt;
  ASSERT_TRUE(loaded.button);
  EXPECT_EQ(loaded.gameObject(), widget->Find("Button"));
  EXPECT_EQ(loaded.buttonImage.Get(), widget->Find("Button")->GetComponent<engine::Image>());
  ASSERT_TRUE(loaded.text);
  EXPECT_EQ(loaded.scaleMin, 0.0f);
  EXPECT_EQ(loaded.scaleMax, 1.0f);
  // "Start" is 50 wide on a 50-wide label; a longer text shrinks it.
  loaded.UpdateScale();
  EXPECT_EQ(widget->Find("Button/Label")->LocalScale(), Vec3(1, 1, 1));
  // Ten characters are 100 wide against a box of 50, hence 0.5.
  loaded.SetText("Start!!!!!");
  loaded.UpdateScale();
  EXPECT_EQ(widget->Find("Button/Label")->LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
}

}  // namespace
