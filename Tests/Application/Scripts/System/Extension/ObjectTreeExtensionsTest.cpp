/*
 * Checks reparenting, lookups by name in an object tree, and the colour tags of log lines.
 * Reparenting keeps the local placement and writes the new parent's layer through the whole
 * subtree. Lookups begin with the object they are given, and a flag decides whether inactive
 * objects count.
 */
#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"

#include <gtest/gtest.h>

#include "Application/Scripts/System/App/App.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::Vec3;

class ObjectTreeExtensionsTest : public ::testing::Test {
 protected:
  testing_support::TestEngine e;
};

TEST_F(ObjectTreeExtensionsTest, SetParentKeepsLocalPlacementAndHandsDownTheLayer) {
  Object* parent = e->CreateObject("Parent");
  parent->SetLayer(5);
  // Were the world placement kept instead, the child's local x would become (3 - 100) / 2 = -48.5,
  // so this offset and scale tell the two apart.
  parent->SetLocalPosition({100, 50, 0});
  parent->SetLocalScale({2, 2, 2});
  Object* child = e->CreateObject("Child");
  child->SetLocalPosition({3, 4, 5});
  child->SetLocalScale({0.5f, 1, 1});
  child->SetLocalEulerAngles({0, 0, 30});
  child->SetLayer(1);
  Object* grandchild = e->CreateObject("Grandchild", child);
  grandchild->SetLayer(2);

  ObjectTreeExtensions::SetParent(child, parent);

  EXPECT_EQ(child->Parent(), parent);
  EXPECT_EQ(child->LocalPosition(), Vec3(3, 4, 5));
  EXPECT_EQ(child->LocalScale(), Vec3(0.5f, 1, 1));
  EXPECT_EQ(child->LocalEulerAngles(), Vec3(0, 0, 30));
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_EQ(grandchild->Layer(), 5);

  Object* other = e->CreateObject("Other");
  other->SetLayer(7);
  // The arguments are the other way round here: the new parent comes first. Layer 7 then has to
  // pass through parent and child to reach the grandchild.
  ObjectTreeExtensions::SetChild(other, parent);
  EXPECT_EQ(parent->Parent(), other);
  EXPECT_EQ(grandchild->Layer(), 7);
}

TEST_F(ObjectTreeExtensionsTest, ChildLookupsVisitSelfThenDescendantsDepthFirst) {
  Object* root = e->CreateObject("Item");
  Object* a = e->CreateObject("A", root);
  Object* firstItem = e->CreateObject("Item", a);
  Object* hidden = e->CreateObject("Hidden", root);
  Object* hiddenItem = e->CreateObject("Item", hidden);
  hidden->SetActive(false);
  Object* b = e->CreateObject("B", root);

  EXPECT_EQ(ObjectTreeExtensions::GetChildObject(root, "Item", false), root);
  EXPECT_EQ(ObjectTreeExtensions::GetChildObject(a, "Item", false), firstItem);
  EXPECT_EQ(ObjectTreeExtensions::GetChildObject(root, "Missing", true), nullptr);
  // The nested Item was never switched off itself; it counts as inactive because its parent is.
  EXPECT_EQ(ObjectTreeExtensions::GetChildObject(hidden, "Item", false), nullptr);
  EXPECT_EQ(ObjectTreeExtensions::GetChildObject(hidden, "Item", true), hiddenItem);
  EXPECT_EQ(ObjectTreeExtensions::GetChildObject(root, "item", true), nullptr) << "names are case-sensitive";

  // The start object matches its own name, so it comes first in the list.
  EXPECT_EQ(ObjectTreeExtensions::GetChildObjects(root, "Item", false), (std::vector<Object*>{root, firstItem}));
  EXPECT_EQ(ObjectTreeExtensions::GetChildObjects(root, "Item", true), (std::vector<Object*>{root, firstItem, hiddenItem}));
  EXPECT_TRUE(ObjectTreeExtensions::GetChildObjects(b, "Item", true).empty());
  EXPECT_EQ(ObjectTreeExtensions::GetRootObject(hiddenItem), root);
  EXPECT_EQ(ObjectTreeExtensions::GetRootObject(root), root);
}

TEST(AppLogTest, WrapsTheTextInAColourTag) {
  engine::LogCapture log;
  App::Log(42, "ff0000");
  App::LogApi("hello", "00ff00");
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "<color=#ff0000>42</color>");
  EXPECT_EQ(log.Lines()[1].text, "<color=#00ff00>hello</color>");
}

}  // namespace
