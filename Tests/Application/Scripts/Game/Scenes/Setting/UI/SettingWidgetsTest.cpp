/*
 * Tests the widgets of the collection screen on their own, without its scene or manager: how
 * labels fit their text, how sections hide, where a card is placed and which of its marks show.
 * The fixture builds the layout and a single card from their prefabs under one canvas. Tests
 * change them through the widgets' setters and then read the objects back or run the layout pass,
 * whose list of items tells what is really drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/NodeOjisan.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/SettingUI.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Support/TestEngine.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace setting_widgets_test {
namespace {

using namespace Scripts::Game::Scenes::Setting;
// The in-game screen has a NodeOjisan too, which another file may bring in.
using Scripts::Game::Scenes::Setting::NodeOjisan;
using testing_support::TestEngine;

// The collection layout and one list node from the real content, on a canvas.
class SettingWidgets : public ::testing::Test {
 protected:
  // The component types are registered and the resource manager added before the prefabs are made,
  // since CreatePrefab goes through that manager and the results are searched for game components.
  // A prefab that fails to load leaves its pointer null.
  SettingWidgets() {
    RegisterGameComponents(e->Components());
    e->CreateObject("Statics")->AddComponent<AppResourceManager>();
    canvas = e->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* layout = AppResourceManager::Instance()->CreatePrefab(AppConst::Path::Prefab::Setting::Ui, canvas);
    ui = layout ? layout->GetComponent<SettingUI>() : nullptr;
    engine::Object* made = AppResourceManager::Instance()->CreatePrefab(AppConst::Path::Prefab::Setting::NodeOjisan, canvas);
    node = made ? made->GetComponent<NodeOjisan>() : nullptr;
  }
  // Whether the layout pass draws the object's graphics.
  bool Drawn(const engine::Object& object) {
    // Each call runs the layout again, so the answer reflects the flags as they are now. Only a
    // graphic on the object itself counts, not one on its children.
    for (const auto& item : e->UI().LayOut().items) {
      if (&item.graphic->Owner() == &object) return true;
    }
    return false;
  }

  // Declared before e, so it is constructed first and destroyed last and spans the engine's whole
  // life.
  engine::LogCapture log;
  TestEngine e;
  engine::Object* canvas = nullptr;
  SettingUI* ui = nullptr;
  NodeOjisan* node = nullptr;
};

TEST_F(SettingWidgets, EveryTextSetterFitsItsLabelAShortTextKeepsScaleOneAWideOneShrinksToTheBox) {
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(node, nullptr);
  struct Case {
    const char* name;
    std::function<void(std::string)> set;
    // A callable, not a pointer, so the label is looked up when its case runs and a missing one is
    // reported under that case's name.
    std::function<engine::Text*()> label;
  };
  const Case cases[] = {
      {"count caption", [&](std::string t) { ui->CtrlMiddle().CtrlReleaseNum().SetLabel(std::move(t)); },
       [&] { return ui->CtrlMiddle().CtrlReleaseNum().Label(); }},
      {"ad caption", [&](std::string t) { ui->CtrlMiddle().CtrlReleaseAd().SetLabel(std::move(t)); },
       [&] { return ui->CtrlMiddle().CtrlReleaseAd().Label(); }},
      {"angry count", [&](std::string t) { ui->CtrlBottom().SetText(std::move(t)); }, [&] { return ui->CtrlBottom().TextCryCount(); }},
      {"fixed line", [&](std::string t) { ui->CtrlBottom().SetTextRelease(std::move(t)); }, [&] { return ui->CtrlBottom().TextRelease(); }},
      {"name", [&](std::string t) { node->SetLabelOjisan(std::move(t)); }, [&] { return node->LabelOjisan(); }},
      {"condition", [&](std::string t) { node->SetLavelOpen(std::move(t)); }, [&] { return node->LabelOpen(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Text* label = c.label();
    ASSERT_NE(label, nullptr);
    // The short text comes first, to show that a label with room to spare stays at scale 1.
    c.set("ab");
    EXPECT_EQ(label->GetText(), "ab");
    EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, 1.0f) << "never enlarged";
    c.set(std::string(300, 'w'));
    const float box = label->Owner().Rect().sizeDelta.x;
    // The text must really be wider than the box, or the ratio below would prove nothing. The
    // scale is box over text: a box of 200 and a text 800 wide would give 0.25.
    ASSERT_GT(label->PreferredWidth(), box);
    EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, box / label->PreferredWidth());
    EXPECT_FLOAT_EQ(label->Owner().LocalScale().y, label->Owner().LocalScale().x) << "uniform";
  }
}

TEST_F(SettingWidgets, ASectionReportsItsOwnFlagWhateverItsParentShows) {
  CtrlReleasee& ad = ui->CtrlMiddle().CtrlReleaseAd();
  ad.SetActive(true);
  // Hiding the parent separates the two questions: the section's own flag stays true while it is
  // no longer active in the hierarchy.
  ui->Owner().SetActive(false);
  EXPECT_TRUE(ad.ActiveSelf()) << "shown under a hidden parent";
  EXPECT_FALSE(ad.Owner().ActiveInHierarchy());
  // The parent is shown again first, so the missing ribbon below can be put down to the section's
  // own flag.
  ui->Owner().SetActive(true);
  ad.SetActive(false);
  EXPECT_FALSE(ad.ActiveSelf());
  EXPECT_FALSE(Drawn(*ad.Label()->Owner().Parent()->Find("Ribbon"))) << "a hidden section draws nothing";
}

TEST_F(SettingWidgets, SetNodePlacesTheNodeInTheSectionsContainerWhereItsLayoutArrangesIt) {
  CtrlReleasee& num = ui->CtrlMiddle().CtrlReleaseNum();
  // The fixture made the card directly under the canvas, so this call has to move it to a new
  // parent.
  num.SetNode(&node->Owner());
  EXPECT_EQ(node->Owner().Parent(), num.CtrlNodes());
  // The computed rectangles come from the layout pass, so it has to run after the move and before
  // they are read.
  e->UI().LayOut();
  EXPECT_EQ(node->Owner().Rect().computed.YMax(), num.CtrlNodes()->Rect().computed.YMax()) << "the first cell, at the top";
  EXPECT_GT(num.CtrlNodes()->Rect().computed.height, 0.0f) << "the container grew to hold it";
}

TEST_F(SettingWidgets, TheNodesMarkerMaskAndConditionShowWhatTheyAreSetTo) {
  // The padlock is a child of the condition label, so hiding the label hides it with no call of
  // its own.
  engine::Object& lock = *node->LabelOpen()->Owner().Find("Lock");
  engine::Object& marker = *node->SelectedOjisan();
  // Both states are set explicitly, first on and then off, so a mark that merely starts out hidden
  // or shown cannot pass.
  node->SetActiveLabelOpen(true);
  node->IsSelected(true);
  EXPECT_TRUE(Drawn(node->LabelOpen()->Owner()));
  EXPECT_TRUE(Drawn(lock)) << "the padlock goes with the condition";
  EXPECT_TRUE(Drawn(marker));
  node->SetActiveLabelOpen(false);
  node->IsSelected(false);
  EXPECT_FALSE(Drawn(node->LabelOpen()->Owner()));
  EXPECT_FALSE(Drawn(lock));
  EXPECT_FALSE(Drawn(marker));

  // The mask is a tint on the card's image: black leaves just the outline of the sprite, and white
  // gives its own colours back.
  node->SetOjisanMask(true);
  EXPECT_EQ(node->ButtonOjisan().buttonImage->GetColor(), (engine::Color{0, 0, 0, 1})) << "a silhouette";
  node->SetOjisanMask(false);
  EXPECT_EQ(node->ButtonOjisan().buttonImage->GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace setting_widgets_test
