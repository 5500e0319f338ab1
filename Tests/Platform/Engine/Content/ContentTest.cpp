/*
 * Checks how JSON and PNG assets are loaded through a content store and how templates become live
 * objects. The fixture's tests run against content checked into the repository, while the nesting
 * test and the store tests write their own files into a temporary folder so that they can choose
 * sizes or delete files midway. What a load returns keeps its asset in use, so the release tests
 * let that handle go first and then count what the store still has. Failures are observed in two
 * ways, by a null result and by the number of matching lines in a log capture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/DataAsset.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Math/Vec3.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Platform/Engine/Probe.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::DataAsset;
using engine::Object;
using engine::Template;
using engine_test::Probe;
using testing_support::RepoPath;
using testing_support::TestEngine;

// Googletest builds a new fixture for each test, so the engine, its asset cache and its memory of
// missing paths start fresh. The tests that count cached assets or log lines depend on that.
class ContentTest : public ::testing::Test {
 protected:
  // The probe types are registered before a test body loads anything, since the template files
  // name Probe as a component type. Options() is static because it runs while e is still being
  // constructed.
  ContentTest() : e(Options()) { engine_test::RegisterProbes(*e); }
  static TestEngine::Options Options() {
    TestEngine::Options o;
    o.content = RepoPath("Tests/Platform/Engine/Content");
    return o;
  }
  TestEngine e;
};

// Two instances come from one template, because a single one could not show whether copies share
// children with each other or with the template.
TEST_F(ContentTest, AnInstanceIsADeepCopyWhoseReferencesPointIntoTheCopy) {
  auto card = e->Content().Load<Template>("Prefab/Card");
  ASSERT_NE(card, nullptr);
  Object* parent = e->CreateObject("Table");
  Object* a = e->Instantiate(*card, parent);
  Object* b = e->Instantiate(*card, parent);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Name(), "Card(Clone)");
  EXPECT_EQ(a->Parent(), parent);
  EXPECT_EQ(a->LocalPosition(), engine::Vec3(10, 20, 0));
  EXPECT_EQ(a->LocalScale(), engine::Vec3(2, 2, 1));
  EXPECT_EQ(a->Rect().anchorMax, engine::Vec2(1, 1));
  EXPECT_EQ(a->Rect().pivot, engine::Vec2(0.5f, 0));
  EXPECT_EQ(a->Rect().sizeDelta, engine::Vec2(-20, 40));

  // Each reference is compared with an object looked up under the same copy. A reference that
  // still led to the template or to the other instance would fail here, even if the object it
  // reached had the right name.
  for (Object* copy : {a, b}) {
    auto* p = copy->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    Object* face = copy->Find("Face");
    EXPECT_EQ(p->label, "card");
    EXPECT_EQ(p->value, 7);
    EXPECT_EQ(p->target.Get(), face);
    EXPECT_EQ(p->peer.Get(), face->GetComponent<Probe>());
    EXPECT_EQ(p->list.size(), 3u);
    EXPECT_EQ(p->list[0].Get(), copy);
    EXPECT_EQ(p->list[2].Get(), copy->Find("Face/Eye"));
    EXPECT_FALSE(copy->Find("Face/Eye")->ActiveSelf());
    EXPECT_EQ(face->Layer(), 3);
    ASSERT_NE(p->data, nullptr);
    EXPECT_EQ(p->data->Data()["values"].size(), 3u);
    EXPECT_EQ(p->badge.icon.Get(), face) << "references inside a held record point into the copy too";
    EXPECT_EQ(p->badge.count, 2);
  }
  // Guards the loop above: if both instances shared one Face, each lookup there would still agree
  // with itself.
  EXPECT_NE(a->Find("Face"), b->Find("Face"));
}

// The rule under test is that a reference to something under the cloned root moves to its
// counterpart in the copy, and anything else stays as it is. So the list {root, outside} becomes
// {copy, outside}.
TEST_F(ContentTest, ACloneOfALiveObjectRewiresInsideReferencesAndKeepsOutsideOnes) {
  Object* outside = e->CreateObject("Outside");
  Object* root = e->CreateObject("Root");
  Object* child = e->CreateObject("Child", root);
  auto* p = root->AddComponent<Probe>();
  p->target = child;
  // The peer is a component on an object outside the cloned tree, so the clone has to keep this
  // very pointer.
  p->peer = outside->AddComponent<Probe>();
  p->value = 3;
  p->list = {root, outside};
  p->badge.icon = child;
  Object* copy = e->Instantiate(*root);
  auto* q = copy->GetComponent<Probe>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  EXPECT_EQ(q->value, 3);
  EXPECT_EQ(q->target.Get(), copy->Find("Child"));
  EXPECT_EQ(q->peer.Get(), outside->GetComponent<Probe>());
  EXPECT_EQ(q->list[0].Get(), copy);
  EXPECT_EQ(q->list[1].Get(), outside);
  EXPECT_EQ(q->badge.icon.Get(), copy->Find("Child"));
}

TEST_F(ContentTest, TheSamePathGivesTheSameAssetAndAMissingOneIsLoggedOnce) {
  engine::LogCapture log;
  auto first = e->Content().Load<Template>("Prefab/Card");
  // Doubled and trailing slashes are normalised before the cache lookup, so this spelling reaches
  // the asset already loaded instead of making a second one.
  EXPECT_EQ(e->Content().Load<Template>("Prefab//Card/"), first);
  EXPECT_EQ(e->Content().Load<Template>("Prefab/Nope"), nullptr);
  EXPECT_EQ(e->Content().Load<Template>("Prefab/Nope"), nullptr);
  EXPECT_EQ(log.Count("missing asset: Prefab/Nope.json"), 1);
  // The counts by level are taken before the refused paths below are tried, so they cover the
  // missing asset alone.
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1) << "a missing asset is an answer, not a failure";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // A path that climbs out of the content folder or starts at the root is refused. Each of the two
  // refusals logs its own line, hence the count of 2 below.
  EXPECT_EQ(e->Content().Load<Template>("../secrets"), nullptr);
  EXPECT_EQ(e->Content().Load<Template>("/etc/passwd"), nullptr);
  EXPECT_EQ(log.Count("not a plain relative path"), 2);
}

// The last two cases are well-formed files asked for as the wrong type: the kind written in the
// file has to match the type requested, in both directions.
TEST_F(ContentTest, MalformedOrWrongKindFilesYieldNoneWithAnErrorNamingTheFile) {
  struct Case {
    const char* path;
    bool asTemplate;
    const char* message;
  };
  const Case cases[] = {
      {"Prefab/Broken", true, "Prefab/Broken.json: not valid JSON"},
      {"ScriptableObject/Truncated", false, "ScriptableObject/Truncated.json: not valid JSON"},
      {"ScriptableObject/Numbers", true, "Numbers.json: is a data, not a template"},
      {"Prefab/Card", false, "Card.json: is a template, not a data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::LogCapture log;
    // The asset type is a template argument fixed at compile time, so the flag from the table has
    // to choose between two calls.
    if (c.asTemplate) {
      EXPECT_EQ(e->Content().Load<Template>(c.path), nullptr);
    } else {
      EXPECT_EQ(e->Content().Load<DataAsset>(c.path), nullptr);
    }
    EXPECT_EQ(log.Count(c.message), 1);
  }
  // The engine must still be able to run a frame after the failed loads.
  e.Step();
}

// Children inside children, as deep as asked: {"name":"N","children":[{...}]}.
std::string NestedTemplate(int levels) {
  // Opening and closing parts grow side by side in a loop, so the text stays balanced at any depth
  // without recursion here. One level gives a root N whose single child is Leaf.
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name":"N","children":[)";
    close += "]}";
  }
  return R"({"kind":"template","root":)" + open + R"({"name":"Leaf"})" + close + "}";
}

TEST(ContentNestingTest, ATemplateNestedTooDeeplyIsRefusedNamingTheFile) {
  testing_support::TempDir content;
  std::filesystem::create_directories(content.Path() / "Prefab");
  std::ofstream(content.Path() / "Prefab/Deep.json") << NestedTemplate(10000);
  // A level adds one brace and one bracket, so 60 levels nest 1 + 2 * 60 + 1 = 122 deep in the
  // JSON, still below the 128 named in the message. Raising 60 much further could turn this into a
  // refused file.
  std::ofstream(content.Path() / "Prefab/Fine.json") << NestedTemplate(60);
  TestEngine::Options options;
  options.content = content.Path();
  TestEngine e(options);
  engine::LogCapture log;
  EXPECT_EQ(e->Content().Load<Template>("Prefab/Deep"), nullptr);
  EXPECT_EQ(log.Count("Deep.json: nested deeper than 128 levels"), 1);

  auto fine = e->Content().Load<Template>("Prefab/Fine");
  ASSERT_NE(fine, nullptr);
  Object* o = e->Instantiate(*fine);
  ASSERT_NE(o, nullptr);
  std::string path;
  // The instance is itself the first of the 60 objects named N, so the path from it to the leaf
  // has 59 steps, which is why the count starts at 1.
  for (int i = 1; i < 60; ++i) path += "N/";
  EXPECT_NE(o->Find(path + "Leaf"), nullptr);
}

TEST_F(ContentTest, BadEntriesInsideATemplateAreLoggedAndTheRestIsBuilt) {
  engine::LogCapture log;
  auto odd = e->Content().Load<Template>("Prefab/Odd");
  ASSERT_NE(odd, nullptr);
  // The messages are counted after both loading and building, so the test does not depend on which
  // of the two steps reports a bad entry.
  Object* o = e->Instantiate(*odd);
  ASSERT_NE(o, nullptr);
  auto* p = o->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->value, 0);
  EXPECT_EQ(log.Count("Odd.json: Odd: field \"value\" of Probe has a value of the wrong kind"), 1);
  EXPECT_EQ(log.Count("has no field \"nosuch\""), 1);
  EXPECT_EQ(log.Count("no object at \"Missing\""), 1);
  EXPECT_EQ(log.Count("unknown component type \"NoSuchComponent\""), 1);
}

TEST_F(ContentTest, ReleasingUnusedAssetsKeepsWhatIsHeld) {
  // The handle from Load is a temporary that ends with this statement. Afterwards nothing in the
  // test holds the template, while the object's probe goes on holding the data asset.
  Object* o = e->Instantiate(*e->Content().Load<Template>("Prefab/Card"));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(e->Content().CachedCount(), 2u);  // the template and the data asset its probe holds
  // The release is only requested here and takes effect in the next step, so the operation must
  // not report done before Step() runs.
  auto op = e->ReleaseUnusedAssets();
  EXPECT_FALSE(op.IsDone());
  e.Step();
  EXPECT_TRUE(op.IsDone());
  EXPECT_EQ(e->Content().CachedCount(), 1u);
  EXPECT_NE(o->GetComponent<Probe>()->data, nullptr);
}

// A 4 x 4 picture takes 4 * 4 * 4 = 64 bytes, so the budget of 100 holds one but not two (128). A
// is released first and kept; when B is released after it, A has to make way.
TEST(ContentStore, ReleasedPicturesStayDecodedWithinTheBudgetNewestFirst) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root.Path() / "Sprite");
  for (const char* name : {"A", "B"}) {
    std::string error;
    ASSERT_TRUE(engine::PngFile::Write(root.Path() / "Sprite" / (std::string(name) + ".png"),
                                       {4, 4, std::vector<uint8_t>(64, 200)}, error))
        << error;
  }
  engine::ContentStore store(root.Path(), 100);  // room for one 4 x 4 picture
  // A plain pointer, so that it does not keep B in use. It is compared by address later, to show
  // that the same decoded picture came back.
  const engine::Sprite* b = nullptr;
  {
    auto a = store.Load<engine::Sprite>("Sprite/A");
  }
  store.ReleaseUnused();
  {
    auto loaded = store.Load<engine::Sprite>("Sprite/B");
    b = loaded.get();
  }
  // The return value counts B alone, as A already left the cache in the earlier release. B is now
  // out of the cache but still held in the 64 kept bytes.
  EXPECT_EQ(store.ReleaseUnused(), 1u);
  EXPECT_EQ(store.CachedCount(), 0u);
  EXPECT_EQ(store.KeptBytes(), 64u);
  // Gone from the disk, the newest released picture still loads, the older one does not.
  std::filesystem::remove_all(root.Path() / "Sprite");
  engine::LogCapture log;
  EXPECT_EQ(store.Load<engine::Sprite>("Sprite/B").get(), b);
  EXPECT_EQ(store.Load<engine::Sprite>("Sprite/A"), nullptr);
  // Loading B took it out of the kept set and back into use, so its 64 bytes no longer count
  // there.
  EXPECT_EQ(store.KeptBytes(), 0u);
}

TEST(ContentStore, APictureShownSmallerIsDecodedOnceAndOnlyItsReducedCopyIsKept) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root.Path() / "Sprite");
  // 8 x 8: the left half red, the right half blue.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) rgba.insert(rgba.end(), {static_cast<uint8_t>(x < 4 ? 255 : 0), 0, static_cast<uint8_t>(x < 4 ? 0 : 255), 255});
  }
  std::string error;
  ASSERT_TRUE(engine::PngFile::Write(root.Path() / "Sprite" / "A.png", {8, 8, rgba}, error)) << error;
  engine::ContentStore store(root.Path(), 0);  // no room for released whole pictures
  const engine::Sprite* shown = nullptr;
  {
    auto small = store.LoadShown("Sprite/A", 4, 4);
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->Width(), 4);
    ASSERT_EQ(small->Height(), 4);
    EXPECT_EQ(small->Pixels()[0], 255);       // left: red
    // Pixel 3 of the first row, channel 2: the last column is blue. With the check on pixel 0 this
    // shows that the halves did not blend or swap when 8 columns became 4.
    EXPECT_EQ(small->Pixels()[3 * 4 + 2], 255);  // right: blue
    EXPECT_EQ(small->Path(), "Sprite/A");
    EXPECT_EQ(store.LoadShown("Sprite/A", 4, 4), small);
    shown = small.get();
  }
  EXPECT_EQ(store.CachedCount(), 1u);  // the copy, not the whole picture
  store.ReleaseUnused();
  // The copy stays although the budget is 0, so that budget limits released whole pictures and not
  // reduced copies.
  EXPECT_EQ(store.KeptBytes(), 4u * 4u * 4u);
  // A later visit decodes nothing: gone from the disk, the copy still comes.
  std::filesystem::remove(root.Path() / "Sprite" / "A.png");
  engine::LogCapture log;
  EXPECT_EQ(store.LoadShown("Sprite/A", 4, 4).get(), shown);
  EXPECT_EQ(store.LoadShown("Sprite/A", 2, 2), nullptr);  // another size would have to decode
  EXPECT_EQ(store.LoadShown("Sprite/Missing", 4, 4), nullptr);
  EXPECT_EQ(store.LoadShown("Sprite/Missing", 4, 4), nullptr);
  EXPECT_EQ(log.Count("missing asset: Sprite/Missing.png"), 1);
}

TEST(ContentStore, AShownSizeNotBelowThePictureGivesItWholeAndAPrefetchIsTakenAsItIs) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root.Path() / "Sprite");
  std::string error;
  ASSERT_TRUE(engine::PngFile::Write(root.Path() / "Sprite" / "A.png", {8, 8, std::vector<uint8_t>(256, 90)}, error));
  engine::ContentStore store(root.Path());
  // The width asked for equals the picture's own 8 and the height of 10 exceeds it, so there is
  // nothing to reduce and the picture is not enlarged either.
  auto whole = store.LoadShown("Sprite/A", 8, 10);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->Width(), 8);
  // The size is part of the request: the load below asks for the same 2 x 4, takes the prefetched
  // result and so empties the pending list.
  store.PrefetchShown("Sprite/A", 2, 4);
  EXPECT_EQ(store.PrefetchedPaths().size(), 1u);
  auto small = store.LoadShown("Sprite/A", 2, 4);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->Width(), 2);
  EXPECT_EQ(small->Height(), 4);
  // Each channel of the source is 90, so averaging texels must give 90 again wherever one looks.
  EXPECT_EQ(small->Pixels()[5], 90);
  EXPECT_TRUE(store.PrefetchedPaths().empty());
}

}  // namespace
