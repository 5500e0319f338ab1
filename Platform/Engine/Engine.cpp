/*
 * Owns the services, scenes and objects of a running game and drives them frame by frame. Objects
 * live in a tree of owning pointers under scenes, while components_ lists the components flat for
 * the Start and Update loops. Destruction has two stages: teardown runs the hooks and marks things
 * dead, and FreeDestroyed releases the memory later, between phases of the frame. Asynchronous
 * scene and asset requests, and the deferred Destroy calls, are queued and carried out at fixed
 * points of RunFrame.
 */
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Animation/AnimationGraph.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Animation/AnimatorSystem.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/AudioSystem.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/SceneAsset.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Content/TemplateBuilder.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainThreadQueue.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/ObjectCloner.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/Scheduler.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Platform/Engine/ThreadCheck.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

namespace {
// The engine made last. Each one keeps its predecessor in previous_ and puts it back when it ends,
// so nested engines have to end in reverse order of creation.
Engine* gCurrent = nullptr;
constexpr const char* kSceneFolder = "Scene/";
}  // namespace

Engine::Engine(EngineSettings settings)
    : registry_(std::make_unique<ComponentRegistry>()),
      content_(std::make_unique<ContentStore>(std::move(settings.contentRoot))),
      device_(std::make_unique<Device>(std::move(settings.device))),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      animators_(std::make_unique<AnimatorSystem>()),
      graphs_(std::make_unique<AnimationGraphSystem>()),
      audio_(std::make_unique<AudioSystem>()),
      singletons_(std::make_unique<SingletonRegistry>()),
      mainThread_(std::make_unique<MainThreadQueue>()),
      backend_(std::move(settings.backend)),
      ui_(std::make_unique<UiSystem>(*this)),
      persistent_(new Scene("DontDestroyOnLoad", true)),
      previous_(gCurrent) {
  gCurrent = this;
  registry_->Register<Animator>();
  registry_->Register<AudioListener>();
  registry_->Register<AudioSource>();
  UiSystem::RegisterComponents(*registry_);
  if (backend_) audio_->SetOutput(backend_->OpenAudioOutput());
  if (backend_ && backend_->GetPictureReducer()) content_->SetPictureReducer(backend_->GetPictureReducer());
}

Engine::~Engine() {
  // Tear down while every service is still here, so OnDestroy hooks may use them.
  for (auto& scene : scenes_) {
    for (Object* root : scene->RootObjects()) DestroyImmediate(root);
  }
  for (Object* root : persistent_->RootObjects()) DestroyImmediate(root);
  // Runs once all the hooks are done and before the scenes go, while the pointers in components_
  // can still be read.
  FreeDestroyed();
  scenes_.clear();
  freedScenes_.clear();
  singletons_->ClearShared();
  audio_->SetOutput(nullptr);  // the device belongs to the backend's library, which goes next
  gCurrent = previous_;
}

Engine& Engine::Current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

Engine* Engine::CurrentOrNull() { return gCurrent; }

bool Engine::IsMainThread() const { return mainThread_->IsMainThread(); }

// ---- objects -------------------------------------------------------------------------------

Scene& Engine::SceneForNewRoot() {
  // With no active scene, a new root would have no owner, so an "Untitled" scene is made and
  // becomes the active one.
  if (!active_) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled", false)));
    active_ = scenes_.back().get();
  }
  return *active_;
}

// Takes ownership of a finished object and links it into the tree. A null or dead parent makes it
// a root of the active scene. RefreshActive comes last, so whatever it sets off finds the object
// already in its place.
Object* Engine::Place(std::unique_ptr<Object> object, Object* parent) {
  RequireMainThread(*this, "creating an object");
  Object* o = object.get();
  MarkShownChange();
  if (parent && parent->IsAlive()) {
    o->parent_ = parent;
    parent->children_.push_back(std::move(object));
    o->RefreshActive(parent->activeInHierarchy_);
  } else {
    Scene& scene = SceneForNewRoot();
    o->parent_ = nullptr;
    o->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
    o->RefreshActive(true);
  }
  return o;
}

Object* Engine::CreateObject(std::string name, Object* parent) {
  return Place(std::unique_ptr<Object>(new Object(*this, std::move(name))), parent);
}

Object* Engine::Instantiate(const Template& source, Object* parent) {
  TemplateBuilder builder(*this, source.File());
  auto built = builder.Build({&source.Root()});
  if (built.empty()) return nullptr;
  built.front()->name_ += "(Clone)";
  return Place(std::move(built.front()), parent);
}

Object* Engine::Instantiate(const Object& original, Object* parent) {
  if (!original.IsAlive()) return nullptr;
  ObjectCloner cloner(*this);
  std::unique_ptr<Object> object = cloner.Clone(original);
  object->name_ += "(Clone)";
  return Place(std::move(object), parent);
}

// Serials only rise, which lets StartComponents tell components made during its own loop from
// older ones. unstarted_ counts the listed components whose Start has not been called.
void Engine::Register(Component* component) {
  component->serial_ = nextSerial_++;
  components_.push_back(component);
  ++unstarted_;
}

// Only queues the object: it stays alive and in the tree until RunPendingDestroys at the end of
// the frame. The flag makes a second call in the meantime do nothing.
void Engine::Destroy(Object* object) {
  RequireMainThread(*this, "Engine::Destroy");
  if (!object || !object->IsAlive() || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  RequireMainThread(*this, "Engine::Destroy");
  if (!component || !component->IsAlive() || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  destroyComponents_.emplace_back(component);
}

void Engine::TeardownComponent(Component* c) {
  if (!c->IsAlive()) return;
  if (c->enableNotified_) {
    // Cleared before the call, so OnDisable is not repeated if the hook leads back here.
    c->enableNotified_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
  c->EndRoutines();
  // A component that was never awoken gets no OnDestroy.
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  c->EndRoutines();  // a routine started by OnDestroy dies with it
  c->MarkDead();
  MarkShownChange();
  if (c->object_) c->object_->MarkChanged();
}

void Engine::Teardown(Object* object) {
  // Walked by index, with the size read afresh, because a hook may add components or children;
  // that could invalidate an iterator, and the additions must be torn down as well.
  for (size_t i = 0; i < object->components_.size(); ++i) TeardownComponent(object->components_[i].get());
  for (size_t i = 0; i < object->children_.size(); ++i) {
    Object* child = object->children_[i].get();
    if (child->IsAlive()) Teardown(child);
  }
  // Marked dead only after its components and children, so their hooks still see a living parent.
  object->activeInHierarchy_ = false;
  object->MarkDead();
  MarkShownChange();
  object->MarkChanged();
}

// Takes the object out of its parent's or scene's list and gives its ownership to the caller, who
// must store it or the object is deleted. The result is null when neither list holds it.
std::unique_ptr<Object> Engine::Detach(Object* object) {
  auto take = [object](std::vector<std::unique_ptr<Object>>& list) -> std::unique_ptr<Object> {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == object) {
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
      }
    }
    return nullptr;
  };
  std::unique_ptr<Object> owned;
  if (object->parent_) {
    object->parent_->MarkChanged();
    owned = take(object->parent_->children_);
  } else if (object->scene_) {
    owned = take(object->scene_->roots_);
  }
  object->parent_ = nullptr;
  object->scene_ = nullptr;
  return owned;
}

void Engine::DestroyImmediate(Object* object) {
  RequireMainThread(*this, "Engine::DestroyImmediate");
  if (!object || !object->IsAlive()) return;
  // Hooks first, while the object is still in the tree; a hook that destroys it again is a no-op.
  object->pendingDestroy_ = true;
  Teardown(object);
  // Parked rather than deleted: components_ and loops further up the stack may still point at the
  // object or its components until FreeDestroyed runs.
  if (auto owned = Detach(object)) freedObjects_.push_back(std::move(owned));
}

void Engine::DestroyImmediate(Component* component) {
  RequireMainThread(*this, "Engine::DestroyImmediate");
  if (!component || !component->IsAlive()) return;
  TeardownComponent(component);
  auto& list = component->object_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      // The memory has to outlive this call, since the component may be destroying itself from its
      // own hook and components_ still lists it.
      freedComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void Engine::MarkPersistent(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (object->parent_) {
    Log::Warning("only a root object can be kept across scenes: " + object->Path());
    return;
  }
  // Already persistent, so its place among the roots is kept.
  if (object->scene_ == persistent_.get()) return;
  auto owned = Detach(object);
  if (!owned) return;
  MarkShownChange();
  // UnloadSceneAsync looks only through scenes_, so roots held by persistent_ outlive every scene
  // change.
  object->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

namespace {

Object* FindActiveIn(Object* o, std::string_view name) {
  // An inactive object hides its whole subtree from the search.
  if (!o->IsAlive() || !o->ActiveInHierarchy()) return nullptr;
  if (o->Name() == name) return o;
  for (Object* c : o->Children()) {
    if (Object* hit = FindActiveIn(c, name)) return hit;
  }
  return nullptr;
}

}  // namespace

// Searches depth first, through the loaded scenes in load order and then the persistent one; the
// first match wins. FindByPath goes the other way round and starts with the persistent scene.
Object* Engine::FindActiveObject(std::string_view name) const {
  for (const auto& scene : scenes_) {
    for (Object* root : scene->RootObjects()) {
      if (Object* hit = FindActiveIn(root, name)) return hit;
    }
  }
  for (Object* root : persistent_->RootObjects()) {
    if (Object* hit = FindActiveIn(root, name)) return hit;
  }
  return nullptr;
}

Object* Engine::FindByPath(std::string_view path) const {
  // "Canvas/Panel/Title" splits into the root name "Canvas" and the rest "Panel/Title"; a path
  // with no slash is all root name and leaves the rest empty.
  auto slash = path.find('/');
  auto rootName = path.substr(0, slash);
  auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  auto search = [&](const Scene& scene) -> Object* {
    for (Object* root : scene.RootObjects()) {
      // Roots may share a name, so a miss under one goes on to the next.
      if (root->Name() != rootName) continue;
      if (Object* hit = root->Find(rest)) return hit;
    }
    return nullptr;
  };
  if (Object* hit = search(*persistent_)) return hit;
  for (const auto& scene : scenes_) {
    if (Object* hit = search(*scene)) return hit;
  }
  return nullptr;
}

// ---- scenes --------------------------------------------------------------------------------

Scene* Engine::BuildScene(std::string_view name, std::string& error) {
  auto asset = content_->Load<SceneAsset>(std::string(kSceneFolder) + std::string(name));
  if (!asset) {
    error = "scene \"" + std::string(name) + "\" cannot be loaded";
    return nullptr;
  }
  TemplateBuilder builder(*this, asset->File());
  std::vector<const nlohmann::json*> roots;
  for (const auto& r : asset->Roots()) roots.push_back(&r);
  auto built = builder.Build(roots);
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::string(name), false)));
  Scene* scene = scenes_.back().get();
  // Only the first scene becomes active by itself; with another already active, SetActiveScene has
  // to be called.
  if (!active_) active_ = scene;
  MarkShownChange();
  // Every root is put in the scene before any is activated, so code run by an activation can find
  // the others. The separate list keeps the loop below independent of changes to roots_.
  std::vector<Object*> placed;
  for (auto& object : built) {
    object->scene_ = scene;
    placed.push_back(object.get());
    scene->roots_.push_back(std::move(object));
  }
  for (Object* o : placed) {
    // Activating an earlier root may have destroyed this one; its memory is still held in
    // freedObjects_, so the check can be made.
    if (o->IsAlive()) o->RefreshActive(true);
  }
  return scene;
}

// Builds the scene within the call, unlike LoadSceneAsync, which waits for CompleteOperations.
bool Engine::LoadScene(std::string_view name) {
  RequireMainThread(*this, "Engine::LoadScene");
  std::string error;
  if (!BuildScene(name, error)) {
    Log::Error(error);
    return false;
  }
  return true;
}

AsyncOperation Engine::LoadSceneAsync(std::string_view name) {
  RequireMainThread(*this, "Engine::LoadSceneAsync");
  std::string key;
  // Only the name is checked now. The asset is loaded later, so the operation can still fail in
  // CompleteOperations.
  if (!ContentStore::Normalise(std::string(kSceneFolder) + std::string(name), key) ||
      !content_->Exists(key, SceneAsset::kExtension)) {
    // As for any missing asset, an answer rather than a failure: the caller tells what it means.
    std::string error = "no scene named \"" + std::string(name) + "\"";
    Log::Info(error);
    return AsyncOperation::Failed(error);
  }
  AsyncOperation op;
  operations_.push_back({PendingOperation::Kind::LoadScene, std::string(name), op});
  return op;
}

AsyncOperation Engine::UnloadSceneAsync(std::string_view name) {
  RequireMainThread(*this, "Engine::UnloadSceneAsync");
  if (!GetScene(name)) {
    std::string error = "scene \"" + std::string(name) + "\" is not loaded";
    Log::Error(error);
    return AsyncOperation::Failed(error);
  }
  AsyncOperation op;
  operations_.push_back({PendingOperation::Kind::UnloadScene, std::string(name), op});
  return op;
}

AsyncOperation Engine::ReleaseUnusedAssets() {
  AsyncOperation op;
  operations_.push_back({PendingOperation::Kind::ReleaseAssets, {}, op});
  return op;
}

// Nothing stops a scene from being loaded twice under one name; the one loaded first is returned.
// The persistent scene is not searched.
Scene* Engine::GetScene(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s->Name() == name) return s.get();
  }
  return nullptr;
}

std::vector<Scene*> Engine::Scenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

// Compares addresses without following the pointer, so null or a scene no longer loaded is refused
// and active_ stays as it was.
bool Engine::SetActiveScene(Scene* scene) {
  for (const auto& s : scenes_) {
    if (s.get() == scene) {
      active_ = scene;
      return true;
    }
  }
  return false;
}

void Engine::CompleteOperations() {
  // Moved out first, because hooks run below may queue more operations; those wait for the next
  // frame instead of changing the list being walked.
  auto operations = std::move(operations_);
  operations_.clear();
  for (auto& op : operations) {
    switch (op.kind) {
      case PendingOperation::Kind::LoadScene: {
        std::string error;
        if (BuildScene(op.scene, error)) {
          op.operation.Complete();
        } else {
          Log::Error(error);
          op.operation.Fail(error);
        }
        break;
      }
      case PendingOperation::Kind::UnloadScene: {
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->Name() == op.scene; });
        // Possible although UnloadSceneAsync checked the name: of two unloads queued for a single
        // loaded scene, the second ends here.
        if (it == scenes_.end()) {
          op.operation.Fail("scene \"" + op.scene + "\" is not loaded");
          break;
        }
        Scene* scene = it->get();
        for (Object* root : scene->RootObjects()) DestroyImmediate(root);
        // Looked up again because a hook may have loaded a scene, and growing scenes_ invalidates
        // the earlier iterator.
        it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
        freedScenes_.push_back(std::move(*it));
        scenes_.erase(it);
        // With no scene left, active_ becomes null and the next scene built, or the next new root,
        // sets it again.
        if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
        op.operation.Complete();
        break;
      }
      case PendingOperation::Kind::ReleaseAssets:
        content_->ReleaseUnused();
        op.operation.Complete();
        break;
    }
  }
}

// ---- frame loop ----------------------------------------------------------------------------

void Engine::StartComponents() {
  if (unstarted_ == 0) return;
  // Components made by a Start in this loop wait for the next frame: with nextSerial_ at 8 here, a
  // new one gets 8 and is passed over below.
  const uint64_t before = nextSerial_;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    // Inactive components stay counted in unstarted_ and are looked at again each frame until they
    // can start.
    if (c->started_ || c->serial_ >= before || !c->IsActiveAndEnabled()) continue;
    // Set before the call, so Start is not tried a second time whatever comes of it.
    c->started_ = true;
    --unstarted_;
    Guard(c, "Start", [c] { c->Start(); });
  }
}

void Engine::UpdateComponents() {
  // Components added during an Update lie beyond count and are left for a later frame. Nothing
  // leaves components_ before FreeDestroyed, so the indexes stay valid.
  const size_t count = components_.size();
  // The first pass takes negative execution orders, the second the rest. Within a pass
  // registration order decides, not the number: a -50 registered before a -100 is updated first.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < count; ++i) {
      Component* c = components_[i];
      if (!c->started_ || !c->IsAlive() || (c->ExecutionOrder() < 0) != (pass == 0)) continue;
      if (!c->enabled_ || !c->object_->ActiveInHierarchy()) continue;
      Guard(c, "Update", [c] { c->Update(); });
    }
  }
}

void Engine::RunPendingDestroys() {
  // Each list is moved out before its hooks run. An object queued by a component's hook is still
  // destroyed in this call, as destroyObjects_ is taken afterwards; one queued by an object's hook
  // waits for the next frame.
  auto components = std::move(destroyComponents_);
  destroyComponents_.clear();
  for (auto& c : components) DestroyImmediate(c.Get());
  auto objects = std::move(destroyObjects_);
  destroyObjects_.clear();
  for (auto& o : objects) DestroyImmediate(o.Get());
}

// Call it only between phases, when no loop over components_ and no hook of a destroyed object is
// still running.
void Engine::FreeDestroyed() {
  size_t dead = 0;
  for (Component* c : components_) {
    if (!c->IsAlive()) {
      ++dead;
      // Start will never be called on it, so without this unstarted_ would never return to zero
      // and StartComponents would lose its early exit.
      if (!c->started_) --unstarted_;
    }
  }
  // Must come before the clears below, since it reads each component through its pointer.
  if (dead > 0) std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
  freedComponents_.clear();
  freedObjects_.clear();
  freedScenes_.clear();
}

void Engine::RunFrame(float deltaTime) {
  RequireMainThread(*this, "a frame");
  if (stepping_) throw std::logic_error("Engine::RunFrame is not re-entrant");
  stepping_ = true;
  // 1. time, input, completed operations
  ++clock_.frame;
  clock_.deltaTime = deltaTime;
  clock_.time += deltaTime;
  if (backend_) backend_->PollInput(*this);
  ui_->BeginFrame();
  // Runs before CompleteOperations, so a scene load requested by queued work is finished in this
  // same frame, and the scene's active components can start in step 2.
  mainThread_->Drain();
  CompleteOperations();
  // 2. start
  StartComponents();
  // 3. update
  UpdateComponents();
  FreeDestroyed();
  // 4. animation graphs, then routines
  graphs_->Advance(deltaTime);
  scheduler_->ResumeDue();
  FreeDestroyed();
  // 5. self-running animation states, then sound
  animators_->Advance(deltaTime);
  audio_->Advance(deltaTime);
  FreeDestroyed();
  // 6. end-of-frame destroys
  RunPendingDestroys();
  // The objects destroyed above are gone before layout and rendering.
  FreeDestroyed();
  // 7. layout and render
  ui_->LayOut();
  if (backend_) backend_->Render(*this);
  stepping_ = false;
}

// Without a backend each step lasts a fixed 1/60 second, about 0.0167.
void Engine::Step() { RunFrame(backend_ ? backend_->FrameTime() : 1.0f / 60.0f); }

void Engine::ReportException(const Component* where, std::string_view hook, std::string_view what) {
  // Stays "?" when there is no component or it belongs to no object.
  std::string place = "?";
  if (where && where->object_) place = where->object_->Path() + " (" + std::string(where->TypeName()) + ")";
  Log::Error("Exception in " + std::string(hook) + " of " + place + ": " + std::string(what));
}

}  // namespace engine
