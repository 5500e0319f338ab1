/*
 * Covers the single entry point for loading assets and creating objects from templates. The
 * fixture attaches the manager while it is being built, so each test can use the singleton at
 * once. Loading goes through static functions that put a folder in front of the short path;
 * creation clones a template, places it and cleans its name. A missing path gives null throughout,
 * with nothing left behind in the scene.
 */
#include "Application/Scripts/Game/System/App/AppResourceManager.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Content/DataAsset.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::Vec3;

class AppResourceManagerTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs, so objects can be created here.
  AppResourceManagerTest() {
    Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
  }

  static testing_support::TestEngine::Options Content() {
    testing_support::TestEngine::Options o;
    o.content = testing_support::RepoPath("Tests/Application/Scripts/Game/System/App/Content");
    return o;
  }

  testing_support::TestEngine e{Content()};
};

TEST_F(AppResourceManagerTest, CreatePrefabUnderAParentSitsAtItsOriginWithoutClone) {
  auto* resources = AppResourceManager::Instance();
  ASSERT_NE(resources, nullptr);
  Object* parent = e->CreateObject("Canvas");
  // Layer and position are set to unusual values so that the checks can tell what the child takes
  // over from its parent and what it does not.
  parent->SetLayer(5);
  parent->SetLocalPosition({100, 200, 0});

  Object* main = resources->CreatePrefab("Common/CommonMain", parent);

  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Name(), "CommonMain");
  EXPECT_EQ(main->Parent(), parent);
  // Local values: the object sits exactly on its parent at (100, 200, 0).
  EXPECT_EQ(main->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(main->LocalEulerAngles(), Vec3(0, 0, 0));
  // The parent's scale was never changed, so this one comes from the template; placing the object
  // does not reset it to 1.
  EXPECT_EQ(main->LocalScale(), Vec3(2, 2, 1));
  EXPECT_EQ(main->Layer(), 5);
  ASSERT_NE(main->Find("Header"), nullptr);
  // The parent's layer reaches the descendants too, not just the top object.
  EXPECT_EQ(main->Find("Header")->Layer(), 5);
}

TEST_F(AppResourceManagerTest, CreatePrefabWithoutParentIsARootOfTheActiveSceneAtTheOrigin) {
  Object* main = AppResourceManager::Instance()->CreatePrefab("Common/CommonMain", nullptr);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Parent(), nullptr);
  EXPECT_EQ(main->GetScene(), e->ActiveScene());
  EXPECT_EQ(main->LocalPosition(), Vec3(0, 0, 0));
}

TEST_F(AppResourceManagerTest, MissingTemplateCreatesNothing) {
  Object* parent = e->CreateObject("Canvas");
  EXPECT_EQ(AppResourceManager::Instance()->CreatePrefab("Common/Nowhere", parent), nullptr);
  // A failed creation must not leave an empty child under the parent.
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_EQ(AppResourceManager::LoadPrefab("Common/Nowhere"), nullptr);
}

TEST_F(AppResourceManagerTest, EveryCloneSuffixLeavesTheName) {
  Object* o = AppResourceManager::Instance()->CreatePrefab("Common/Cloned", nullptr);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Name(), "NodeItem");
  // Suffixes are stripped repeatedly, so a name made of nothing else ends up empty.
  EXPECT_EQ(AppResourceManager::WithoutClone("(Clone)(Clone)"), "");
}

TEST_F(AppResourceManagerTest, CreatePrefabFromALoadedTemplate) {
  auto prefab = AppResourceManager::LoadPrefab("Common/CommonMain");
  ASSERT_NE(prefab, nullptr);
  Object* parent = e->CreateObject("List");
  // This overload skips the lookup by path; one loaded template serves for several objects, each
  // of them independent.
  Object* a = AppResourceManager::Instance()->CreatePrefab(*prefab, parent);
  Object* b = AppResourceManager::Instance()->CreatePrefab(*prefab, parent);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->Name(), "CommonMain");
  EXPECT_EQ(parent->ChildCount(), 2u);
}

TEST_F(AppResourceManagerTest, LoadersPutTheirFolderInFront) {
  auto table = AppResourceManager::LoadAsset<engine::DataAsset>("String/StringData_ja");
  ASSERT_NE(table, nullptr);
  // "String/StringData_ja" was looked up as "ScriptableObject/String/StringData_ja". LoadResource
  // adds no folder, so it needs the full path and then returns the same asset.
  EXPECT_EQ(table->Path(), "ScriptableObject/String/StringData_ja");
  EXPECT_EQ(table->Type(), "StringDataList");
  EXPECT_EQ(AppResourceManager::LoadResource<engine::DataAsset>("ScriptableObject/String/StringData_ja"), table);
  auto tap = AppResourceManager::LoadAudioClip("SE/Tap");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->Path(), "Audio/SE/Tap");
  // Each loader covers its own kind: a path that exists as audio is not found as an animation.
  EXPECT_EQ(AppResourceManager::LoadAnimationClip("SE/Tap"), nullptr);
  // A path of the wrong kind is missing.
  EXPECT_EQ(AppResourceManager::LoadAsset<engine::Template>("String/StringData_ja"), nullptr);
}

TEST_F(AppResourceManagerTest, RuntimeAnimatorIsAPrivateCopy) {
  auto* resources = AppResourceManager::Instance();
  auto a = resources->CreateRuntimeAnimator("Dialog/UIDialog");
  auto b = resources->CreateRuntimeAnimator("Dialog/UIDialog");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Separate copies let one user change its controller without affecting another that was made
  // from the same path.
  EXPECT_NE(a, b);
  ASSERT_NE(a->FindState("In"), nullptr);
  EXPECT_EQ(a->States().size(), 2u);
  EXPECT_EQ(resources->CreateRuntimeAnimator("Dialog/Missing"), nullptr);
}

}  // namespace
