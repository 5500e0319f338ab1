#include "Tests/Soak/SoakPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <sys/stat.h>

#include "App/AdPlaceholderPresenter.h"
#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Generated/UserFormatter.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/Scheduler.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Platform/SaveFile/SaveFile.h"

namespace soak {

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::ShowEvent;
using ads::Timing;

constexpr float kWidth = 640, kHeight = 1136;
// Past this many frames with input off and no ad on the screen the game is stuck.
constexpr int kStuckFrames = 60 * 60;
// Fewer visits of a screen state tell nothing of growth.
constexpr size_t kFewestVisits = 6;
// Roots that may draw over any screen: the shared header and overlays, the ads placeholder.
const std::set<std::string, std::less<>> kSharedRoots = {"Common", "AdsPlaceholder"};
// The length of the history that the first failure prints.
constexpr size_t kRecentActions = 24;

// The sound effects' channels are a pool that grows to the most effects sounding at once.
bool IsPooled(const engine::Object& o) {
  // Matched by its place in the tree as well as its name, so an object called SE elsewhere is
  // still counted.
  return o.Name() == "SE" && o.Parent() && o.Parent()->Path() == "Statics/Sound";
}

// Adds to the totals instead of setting them, so the caller can sum several roots. A pooled object
// is left out with everything below it. The paths form a multiset because siblings may share a
// name, and the number of equal paths is what gives an extra copy away.
void CountTree(const engine::Object& o, size_t& objects, size_t& components, std::multiset<std::string>& paths) {
  if (IsPooled(o)) return;
  ++objects;
  components += o.ComponentCount();
  paths.insert(o.Path());
  for (size_t i = 0; i < o.ChildCount(); ++i) CountTree(*o.Child(i), objects, components, paths);
}

const engine::Object& RootOf(const engine::Object& o) {
  const engine::Object* at = &o;
  while (at->Parent()) at = at->Parent();
  return *at;
}

}  // namespace

// One larger amount is enough, so this is no ordering: 10 objects with 5 components and 9 objects
// with 6 components are each above the other. The paths take no part and serve only the report.
bool SoakPlayer::Amounts::Above(const Amounts& o) const {
  return objects > o.objects || components > o.components || waitingRoutines > o.waitingRoutines ||
         cachedAssets > o.cachedAssets;
}

std::string SoakPlayer::Amounts::Text() const {
  return std::to_string(objects) + " objects, " + std::to_string(components) + " components, " +
         std::to_string(waitingRoutines) + " waiting routines, " + std::to_string(cachedAssets) + " cached assets";
}

SoakPlayer::SoakPlayer(Settings settings, std::vector<SoakScreen> screens)
    : settings_(settings), screens_(std::move(screens)), random_(settings.seed) {
  const char* echo = std::getenv("TW_SOAK_ECHO");
  // Unset, empty and "0" all leave the echo off.
  echo_ = echo && *echo && std::string(echo) != "0";
}

SoakPlayer::~SoakPlayer() {
  // The engine goes before the log capture, so the capture is still in place for anything logged
  // during the engine's shutdown.
  e_.reset();
  log_.reset();
}

// Hands out a reference to the record the game itself is using. It needs the cache manager to
// exist, so it must not be called before the game has booted that far.
Cache::Local::User& SoakPlayer::Record() { return AppCacheManager::Instance()->Local().User().Data(); }

// Records a failure that does not end the test and then returns, so a caller that must stop has to
// return itself. The count is what the loops in Run and Frames look at to give up after five.
void SoakPlayer::Fail(const std::string& what) {
  ++failures_;
  std::ostringstream out;
  out << what << "\n  at action " << action_ << " of seed " << settings_.seed << ", length " << settings_.actions
      << " (replay: TW_SOAK_SEED=" << settings_.seed << " TW_SOAK_ACTIONS=" << settings_.actions << ")";
  // The actions before the first failure are the ones that tell.
  if (failures_ == 1) {
    out << "\n  the last actions:";
    for (const auto& a : recent_) out << "\n    " << a;
  }
  ADD_FAILURE() << out.str();
}

// Taps, drags and waits are noted before they are carried out, so the action that brings on a
// failure is already in the history. The engine must exist, since the frame number is read from
// it.
void SoakPlayer::Note(std::string action) {
  recent_.push_back(std::to_string(action_) + " [" + current_ + ", frame " + std::to_string(e_->Get().FrameCount()) +
                    "] " + std::move(action));
  if (recent_.size() > kRecentActions) recent_.pop_front();
  if (echo_) std::fprintf(stderr, "%s\n", recent_.back().c_str());
}

void SoakPlayer::Run() {
  // The capture starts before the engine does, so errors logged during the boot count too.
  log_ = std::make_unique<engine::LogCapture>();
  testing_support::TestEngine::Options options;
  options.seed = settings_.seed;
  e_ = std::make_unique<testing_support::TestEngine>(options);
  Boot();
  for (action_ = 1; action_ <= settings_.actions && failures_ < 5; ++action_) Act();
  // The last action's change and ads run out before the end is judged.
  for (int i = 0; i < 600 && (changing_ || inputOffFrames_ > 0) && failures_ == 0; ++i) Frame();
  CheckLog();
  CheckMemoryGrowth();
}

void SoakPlayer::Boot() {
  // The components are registered before the scene is loaded, since the scene's objects are built
  // from them.
  RegisterGameComponents(e_->Get().Components());
  if (!e_->Get().LoadScene("Boot")) return Fail("the Boot scene did not load");
  AdPlaceholderPresenter::Install(e_->Get(), e_->Ads());
  for (int i = 0; i < 600 && !Shown(); ++i) Frame();
  if (!Shown()) return Fail("the first screen never came");
  start_ = Record();
}

// Null means that no known screen is up or that a change is under way, and callers must expect it
// on any frame. The first match wins; CheckChangeEnd looks separately for a second live screen.
const SoakScreen* SoakPlayer::Shown() const {
  auto* manager = AppSceneManager::Instance();
  if (!manager || manager->IsChanging()) return nullptr;
  for (const auto& s : screens_) {
    if (s.shown()) return &s;
  }
  return nullptr;
}

void SoakPlayer::Act() {
  ScriptAds();
  std::uniform_int_distribution<int> percent(0, 99);
  const int roll = percent(random_);
  auto targets = Targets();
  // Out of 100 rolls, 62 go to a known target, 12 to a tap anywhere, 10 to a drag anywhere and 16
  // to waiting. With no target to choose, a roll below 62 falls through to the tap anywhere.
  if (roll < 62 && !targets.empty()) {
    int total = 0;
    for (const auto& t : targets) total += t.weight;
    // Targets returns only weights above zero, so the total is at least 1 and the range is valid.
    // With weights 1 and 3 the pick runs from 0 to 3: 0 takes the first target, while 2 is not
    // below 1, becomes 1, and takes the second.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
    const Target* chosen = &targets.back();
    for (const auto& t : targets) {
      if (pick < t.weight) {
        chosen = &t;
        break;
      }
      pick -= t.weight;
    }
    engine::Vec2 at;
    // A target without a point on the screen cannot be touched, but a frame still passes so that
    // the action moves the game on.
    if (!e_->Get().UI().ScreenPointOf(*chosen->object, at)) return Frames(1);
    if (chosen->drive == Drive::Tap) {
      TapAt(at.x, at.y, chosen->object->Path());
    } else {
      std::uniform_real_distribution<float> span(-500, 500);
      // The sideways part is cut to at most 150 either way against 500 up or down, so drags on a
      // target run mostly along the vertical.
      Drag(at.x, at.y, span(random_) * 0.3f, span(random_), std::uniform_int_distribution<int>(2, 14)(random_),
           chosen->object->Path());
    }
  } else if (roll < 74) {
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
    const float px = x(random_), py = y(random_);
    if (!Avoided(px, py)) TapAt(px, py, "anywhere");
  } else if (roll < 84) {
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), span(-600, 600);
    const float px = x(random_), py = y(random_), dx = span(random_), dy = span(random_);
    const int steps = std::uniform_int_distribution<int>(1, 20)(random_);
    // Only the starting point is tested; the path of the drag may cross an avoided target.
    if (!Avoided(px, py)) Drag(px, py, dx, dy, steps, "anywhere");
  } else {
    ++tally_.waits;
    // Rolls of 84 to 97 give a short wait, 98 and 99 a long one. The branch returns early because
    // a wait needs no further pause after it.
    const int frames = roll < 98 ? std::uniform_int_distribution<int>(1, 40)(random_)
                                 : std::uniform_int_distribution<int>(120, 300)(random_);
    Note("wait " + std::to_string(frames) + " frames");
    Frames(frames);
    return;
  }
  // A player's pace: from the next frame to a few seconds.
  Frames(std::uniform_int_distribution<int>(1, percent(random_) < 85 ? 8 : 60)(random_));
}

// Gathers what a player could touch now, walking the trees under the shown screen's root and the
// shared roots. Between screens only the shared roots are searched, and each target there has
// weight 1. The list is built afresh for each action because objects come and go.
std::vector<SoakPlayer::Target> SoakPlayer::Targets() {
  std::vector<Target> out;
  const SoakScreen* screen = Shown();
  std::vector<const engine::Object*> roots;
  auto& engine = e_->Get();
  std::vector<engine::Scene*> scenes = engine.Scenes();
  scenes.push_back(&engine.PersistentScene());
  for (auto* scene : scenes) {
    for (auto* root : scene->RootObjects()) {
      if (kSharedRoots.count(root->Name()) || (screen && root->Name() == screen->root)) roots.push_back(root);
    }
  }
  std::vector<const engine::Object*> stack(roots.begin(), roots.end());
  while (!stack.empty()) {
    const engine::Object* o = stack.back();
    stack.pop_back();
    // An inactive object hides its whole subtree, so its children are not put on the stack.
    if (!o->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
      auto* handler = dynamic_cast<engine::PointerHandler*>(o->ComponentAt(i));
      if (!handler || !o->ComponentAt(i)->IsAlive()) continue;
      int weight = 1;
      if (screen) {
        // Weights go by the object's name and not its path, so objects with the same name on a
        // screen share one weight.
        if (auto w = screen->weights.find(o->Name()); w != screen->weights.end()) weight = w->second;
      }
      if (weight <= 0) continue;
      auto* object = const_cast<engine::Object*>(o);
      engine::Vec2 at;
      if (!engine.UI().ScreenPointOf(*object, at)) break;  // at scale zero or off its canvas
      // An object that takes both clicks and drags enters twice and so has twice the chance to be
      // picked. The break after this keeps a second handler on the same object from adding it
      // again.
      if (handler->HandlesPointer(engine::PointerEventType::Click)) out.push_back({object, Drive::Tap, weight});
      if (handler->HandlesPointer(engine::PointerEventType::Drag)) out.push_back({object, Drive::Drag, weight});
      break;
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
  }
  return out;
}

// A point over a target the screen gives no weight is not touched.
bool SoakPlayer::Avoided(float x, float y) {
  const SoakScreen* screen = Shown();
  if (!screen) return false;
  // Positions are brought up to date first, so the hit test works on the present layout.
  e_->Get().UI().LayOut();
  // The hit is often a picture or label inside a button, so the search climbs through the parents
  // until it meets a name with a weight of zero or less.
  for (const engine::Object* o = e_->Get().UI().HitTest({x, y}); o; o = o->Parent()) {
    if (auto w = screen->weights.find(o->Name()); w != screen->weights.end() && w->second <= 0) return true;
  }
  return false;
}

void SoakPlayer::TapAt(float x, float y, const std::string& what) {
  ++tally_.taps;
  Note("tap " + what + " at (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")");
  e_->Headless().Tap({x, y});
  Frame();
}

void SoakPlayer::Drag(float x, float y, float dx, float dy, int steps, const std::string& what) {
  ++tally_.drags;
  Note("drag " + what + " from (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") by (" +
       std::to_string(int(dx)) + ", " + std::to_string(int(dy)) + ") in " + std::to_string(steps) + " frames");
  e_->Headless().Press({x, y});
  Frame();
  for (int i = 1; i <= steps; ++i) {
    // The fraction ends at exactly 1, so the last move is already at the point of release: a drag
    // of 100 in 4 steps moves to 25, 50, 75 and 100. Press and release take a frame each, making
    // steps + 2 in all.
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    e_->Headless().Move({x + dx * f, y + dy * f});
    Frame();
  }
  e_->Headless().Release({x + dx, y + dy});
  Frame();
}

// Scripts the next answer of each kind of ad once the ones scripted before are taken: loads
// that arrive on the caller's stack, a frame or up to half a minute later, or fail; shows that
// close, reward, fail or come late. Every answer lands on the main loop at a fixed frame, so a
// seed replays exactly; answers from the worker thread have tests of their own under TSan.
// Unscripted ones load and wait on the placeholder for the player's tap.
void SoakPlayer::ScriptAds() {
  auto& ads = e_->Ads();
  std::map<int, int> asked;
  for (const auto& r : ads.Requests()) ++asked[static_cast<int>(r.kind)];
  std::uniform_int_distribution<int> percent(0, 99);
  auto timing = [&]() -> std::pair<Timing, std::string> {
    const int t = percent(random_);
    if (t < 15) return {Timing::OnCallerStack(), "on the caller's stack"};
    if (t < 55) {
      const int f = std::uniform_int_distribution<int>(1, 30)(random_);
      return {Timing::OnMainLoop(f), std::to_string(f) + " frames later"};
    }
    if (t < 70) {
      const int f = std::uniform_int_distribution<int>(60, 600)(random_);
      return {Timing::OnMainLoop(f), std::to_string(f) + " frames later"};
    }
    // Where a worker's answer after 0 to 10 frames comes back to the main loop.
    const int f = std::uniform_int_distribution<int>(1, 11)(random_);
    return {Timing::OnMainLoop(f), std::to_string(f) + " frames later"};
  };
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    const int k = static_cast<int>(kind);
    if (scriptedLoads_[k] > asked[k] || percent(random_) < 40) continue;
    ++scriptedLoads_[k];
    const auto [when, whenText] = timing();
    const int how = percent(random_);
    LoadAnswer load;
    std::string text;
    if (how < 55) {
      load = LoadAnswer::Success().At(when);
      text = "loads " + whenText;
    } else if (how < 85) {
      load = LoadAnswer::Failure().At(when);
      text = "fails " + whenText;
    } else if (how < 95) {
      load = LoadAnswer::Success().NotShowable().At(when);
      text = "loads unshowable " + whenText;
    } else {
      // A network answers every load in the end; the game has no time limit of its own.
      const int f = std::uniform_int_distribution<int>(600, 1800)(random_);
      load = LoadAnswer::Success().At(Timing::OnMainLoop(f));
      text = "loads after " + std::to_string(f) + " frames";
    }
    ads.ScriptLoad(kind, load);
    std::string show;
    if (kind != AdKind::Banner && load.loaded && percent(random_) < 50) {
      const auto [showWhen, showWhenText] = timing();
      const int s = percent(random_);
      ShowAnswer answer = s < 30   ? ShowAnswer::Close()
                          : s < 60 ? ShowAnswer::RewardThenClose()
                          : s < 80 ? ShowAnswer::Failure()
                                   : ShowAnswer::Events({ShowEvent::Closed, ShowEvent::Closed});
      static const char* names[] = {"closes", "rewards and closes", "fails to show", "closes twice"};
      show = std::string(", its show ") + names[s < 30 ? 0 : s < 60 ? 1 : s < 80 ? 2 : 3] + " " + showWhenText;
      ads.ScriptShow(kind, answer.At(showWhen));
    }
    Note(std::string("next ") + ads::AdKindName(kind) + " " + text + show);
  }
}

// May run fewer frames than asked, because the fifth failure ends the loop.
void SoakPlayer::Frames(int n) {
  for (int i = 0; i < n && failures_ < 5; ++i) Frame();
}

void SoakPlayer::Frame() {
  // The engine is stepped nowhere else here, so no frame goes by unchecked.
  e_->Step();
  CheckEveryFrame();
}

void SoakPlayer::CheckEveryFrame() {
  auto* manager = AppSceneManager::Instance();
  const bool changing = manager && manager->IsChanging();
  // Acts on the one frame where a change that was running is found finished. A change that starts
  // and ends within a single step is not seen.
  if (changing_ && !changing) {
    changing_ = false;
    CheckChangeEnd();
  }
  changing_ = changing;

  // Input counts as off when the EventSystem cannot be found, too.
  const bool inputOn = e_->Get().FindByPath("EventSystem") && e_->Get().FindByPath("EventSystem")->ActiveSelf();
  const engine::Object* adScreen = e_->Get().FindByPath("AdsPlaceholder/AdScreen");
  auto* common = AppSceneCommon::Instance();
  if (common && common->LoadingAds() && common->LoadingAds()->IsShown()) {
    // Equality instead of "at least" reports a long wait once and not on each later frame. The
    // count starts again when the overlay goes.
    if (++adsWaitFrames_ == kStuckFrames) Fail("the ads overlay has been up for a minute of game time");
  } else {
    adsWaitFrames_ = 0;
  }
  // An open ad excuses the missing input, since it waits for the player to close it, and it also
  // sets the count back to zero.
  if (!inputOn && !(adScreen && adScreen->ActiveSelf())) {
    if (++inputOffFrames_ == kStuckFrames) Fail("input has been off for a minute of game time with no ad to close");
  } else {
    inputOffFrames_ = 0;
  }

  if (AppCacheManager::Instance()) {
    const auto& list = Record().ReleaseOjisanList;
    if (list) {
      std::set<int32_t> ids(list->begin(), list->end());
      // The set drops repeated ids, so a smaller size than the list's means that some id is there
      // twice.
      if (ids.size() != list->size()) Fail("the released list holds an id twice in memory");
      if (list->size() < released_) Fail("the released list lost a character");
      // The new size becomes the mark even after a loss: a drop from 5 to 4 is reported once, and
      // from then on 4 is what must not shrink.
      released_ = list->size();
    }
    CheckRecordFile();
  }
  if (const SoakScreen* screen = Shown(); screen && screen->check && !changing) screen->check(*this);
  CheckLog();
}

// Whenever the file changes it must open whole and hold the record the game holds.
void SoakPlayer::CheckRecordFile() {
  auto& cache = AppCacheManager::Instance()->Local().User();
  const auto file = savefile::SaveFile::FullPath(cache.Path(), cache.Options());
  // Every save puts a new file in place: the same inode and time are the same file.
  struct stat now {};
  if (::stat(file.c_str(), &now) == 0 && now.st_ino == fileStat_.st_ino &&
      now.st_mtim.tv_sec == fileStat_.st_mtim.tv_sec && now.st_mtim.tv_nsec == fileStat_.st_mtim.tv_nsec &&
      now.st_size == fileStat_.st_size) {
    return;
  }
  // This is reached when the file changed and also when stat failed. In the second case the read
  // below finds nothing, which is fine before the first save and a failure after it.
  fileStat_ = now;
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file put in place again with identical bytes is not counted as a save or checked again.
  if (bytes == fileBytes_) return;
  if (bytes.empty() && !fileBytes_.empty()) return Fail("the record file went away");
  fileBytes_ = bytes;
  ++tally_.saves;
  std::string body;
  if (auto error = savefile::SaveFile::ReadRaw(cache.Path(), cache.Options(), body)) {
    return Fail("the saved record does not open: " + error.message);
  }
  std::optional<Cache::Local::User> saved;
  try {
    JsonReader reader(body);
    saved = UserFormatter::Deserialize(reader);
  } catch (const JsonReadError& error) {
    return Fail(std::string("the saved record is not a record: ") + error.what());
  }
  if (!saved) return Fail("the saved record is null");
  // The comparison runs in the frame that first sees the new file, so the record in memory must
  // not have moved on from the save by then. The memory side is turned into text only for the
  // report.
  if (!(*saved == Record())) {
    JsonWriter memory;
    UserFormatter::Serialize(memory, &Record());
    Fail("the saved record differs from the one in memory:\n    saved  " + body + "\n    memory " + memory.Text());
  }
}

// A change has just ended: input is on, one screen is drawn, the loading overlays are gone,
// and what the game holds has not grown since this screen's first visits.
void SoakPlayer::CheckChangeEnd() {
  ++tally_.changes;
  const SoakScreen* screen = Shown();
  if (!screen) return Fail("a change ended on no screen the soak knows");
  current_ = screen->root;
  ++tally_.visits[current_];
  tally_.screens.push_back(current_ + " at frame " + std::to_string(e_->Get().FrameCount()));
  Note("screen " + current_);
  for (const auto& s : screens_) {
    if (&s != screen && s.shown()) Fail("both " + screen->root + " and " + s.root + " are live after a change");
  }
  if (!e_->Get().FindByPath("EventSystem")->ActiveSelf()) Fail("input is still off after the change to " + current_);

  const engine::UiFrame& frame = e_->Get().UI().LayOut();
  std::set<std::string> drawn;
  for (const auto& item : frame.items) {
    const engine::Object& owner = item.graphic->Owner();
    const std::string& root = RootOf(owner).Name();
    if (root == screen->root) continue;
    if (!kSharedRoots.count(root)) drawn.insert(root);
    if (root == "Common" && owner.Path().find("Loading") != std::string::npos) drawn.insert(owner.Path());
  }
  for (const auto& other : drawn) Fail(current_ + " is shown together with " + other);
  if (std::none_of(frame.items.begin(), frame.items.end(),
                   [&](const auto& item) { return RootOf(item.graphic->Owner()).Name() == screen->root; })) {
    Fail(current_ + " draws nothing after the change");
  }
  CheckMemory(current_ + (screen->memoryKey ? " " + screen->memoryKey() : std::string()));
}

SoakPlayer::Amounts SoakPlayer::Measure() {
  Amounts a;
  auto& engine = e_->Get();
  std::vector<engine::Scene*> scenes = engine.Scenes();
  scenes.push_back(&engine.PersistentScene());
  for (auto* scene : scenes) {
    for (auto* root : scene->RootObjects()) CountTree(*root, a.objects, a.components, a.paths);
  }
  // A sounding channel waits for its sound's end; those come and go with the taps.
  size_t sounding = 0;
  if (const engine::Object* sound = engine.FindByPath("Statics/Sound")) {
    for (const auto* channel : sound->Children()) sounding += channel->ActiveSelf();
  }
  const size_t waiting = engine.Routines().WaitingCount();
  // Each active channel is taken to account for one waiting routine: 5 waiting with 2 sounding
  // gives 2 fewer, 3. The test before the subtraction keeps the unsigned result from wrapping
  // round.
  a.waitingRoutines = waiting > sounding ? waiting - sounding : 0;
  // The sound manager keeps every clip it has played, a cache as large as the sounds there
  // are; the characters' pictures a screen shows are drawn at random from the released ones.
  for (auto& path : engine.Content().CachedPaths()) {
    // Finding the text at position 0 makes this a test for how the path begins; a folder of the
    // same name deeper down does not match.
    if (path.rfind("Audio/", 0) == 0 || path.rfind("Sprite/Ojisan/", 0) == 0 || path.rfind("Sprite/Obasan/", 0) == 0) {
      continue;
    }
    ++a.cachedAssets;
    // The prefix keeps assets apart from object paths in the shared multiset and marks them in the
    // report.
    a.paths.insert("asset " + path);
  }
  return a;
}

// Bounded caches (sounds, sprites, pooled channels) fill over a run's first visits: a leak is
// what the later half of a screen state's visits holds beyond the most its earlier half held.
void SoakPlayer::CheckMemory(const std::string& key) { memory_[key].push_back(Measure()); }

void SoakPlayer::CheckMemoryGrowth() {
  for (const auto& [key, visits] : memory_) {
    if (visits.size() < kFewestVisits) continue;
    // An odd visit falls to the later half: of 7 visits, the first 3 set the bounds and the last 4
    // are held against them.
    const size_t half = visits.size() / 2;
    Amounts early;
    std::map<std::string, size_t> held;  // each path at the most copies an early visit held
    for (size_t i = 0; i < half; ++i) {
      const Amounts& v = visits[i];
      // Each amount takes its own maximum, so the bounds may mix visits: 10 objects with 5
      // components and 8 with 6 give 10 and 6. A later visit must exceed one of these to count as
      // growth.
      early.objects = std::max(early.objects, v.objects);
      early.components = std::max(early.components, v.components);
      early.waitingRoutines = std::max(early.waitingRoutines, v.waitingRoutines);
      early.cachedAssets = std::max(early.cachedAssets, v.cachedAssets);
      // Jumping to the upper bound passes over equal entries, so each distinct path is handled
      // once, with its number of copies.
      for (auto it = v.paths.begin(); it != v.paths.end(); it = v.paths.upper_bound(*it)) {
        held[*it] = std::max(held[*it], v.paths.count(*it));
      }
    }
    for (size_t i = half; i < visits.size(); ++i) {
      const Amounts& v = visits[i];
      if (!v.Above(early)) continue;
      std::string added;
      for (auto it = v.paths.begin(); it != v.paths.end(); it = v.paths.upper_bound(*it)) {
        // A path no early visit held gets a zero entry here and so counts as new. When only
        // components or waiting routines grew, the list may stay empty.
        if (v.paths.count(*it) > held[*it]) added += "\n    new: " + *it;
      }
      Fail("what the game holds on " + key + " grew: visit " + std::to_string(i + 1) + " of " +
           std::to_string(visits.size()) + " holds " + v.Text() + ", the first " + std::to_string(half) +
           " at most " + early.Text() + added);
      // One report for a screen state is enough, as later visits would mostly repeat it and use up
      // the failure count.
      break;
    }
  }
}

void SoakPlayer::CheckLog() {
  for (const auto& line : log_->Lines()) {
    if (line.level == engine::LogLevel::Error) Fail("the game logged an error: " + line.text);
  }
  // Cleared after reading, so an error is reported once although this runs on every frame. Lines
  // below error level are dropped without a failure.
  log_->Clear();
}

}  // namespace soak
