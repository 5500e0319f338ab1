#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Backend.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Device/DeviceSettings.h"
#include "Platform/Engine/Objects/AsyncOperation.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

class AnimationGraphSystem;
class AnimatorSystem;
class AudioSystem;
class Component;
class ComponentRegistry;
class ContentStore;
class Device;
class MainThreadQueue;
class Object;
class Scene;
class Scheduler;
class SingletonRegistry;
class Template;
class UiSystem;

struct EngineSettings {
  std::filesystem::path contentRoot = "Content";
  DeviceSettings device;
  std::unique_ptr<Backend> backend;  // none: the caller steps with an explicit frame time
};

// Owns the object tree, the scenes, the routines, the content and the device, and runs the
// frame loop. One engine is live at a time; Engine::Current reaches it (the engine's registry).
//
// One frame, in this order (RunFrame):
//   1. take the frame time and the frame's input; run work posted to the main thread;
//      complete the engine operations asked for in earlier frames (scene loads with their
//      objects' awake hooks, scene unloads, asset releases);
//   2. start the components added before this phase (a scene loaded in phase 1 starts now);
//   3. update: components with a lower execution order (the UI event dispatch) first, then
//      every other component in the order it was added;
//   4. advance the played animation graphs by the frame time (a routine that waits on one sees
//      its own frame's time), then resume routines: one-frame waits begun in an earlier frame,
//      timed waits that are due and waits on operations that completed, in the order they
//      began waiting; a routine that ends resumes its waiters at once;
//   5. advance self-running animation states by the frame time (their clip events fire here),
//      then mix the playing sounds to the audio output and advance them by the frame time;
//   6. carry out end-of-frame destroys, then free what was destroyed;
//   7. lay out and render, when something shown changed since the last frame drawn
//      (ShownChanges; the backend may draw again for its own reasons, a window uncovered).
//
// The services are held behind pointers so that this header stays light: a caller includes the
// header of the one it uses (Content/ContentStore.h for Content(), Device/Device.h for
// GetDevice(), Objects/Object.h for the objects, and so on).
class Engine {
 public:
  explicit Engine(EngineSettings settings);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  ComponentRegistry& Components() { return *registry_; }
  ContentStore& Content() { return *content_; }
  Device& GetDevice() { return *device_; }
  Scheduler& Routines() { return *scheduler_; }
  AnimatorSystem& Animators() { return *animators_; }
  AnimationGraphSystem& Graphs() { return *graphs_; }
  AudioSystem& Audio() { return *audio_; }
  SingletonRegistry& Singletons() { return *singletons_; }
  // Work posted from any thread runs at the start of the next frame.
  MainThreadQueue& MainThread() { return *mainThread_; }
  // True on the thread that made the engine and steps its frames.
  bool IsMainThread() const;
  Backend* GetBackend() const { return backend_.get(); }
  // Canvases, layout, hit tests, pointer input and text measurement.
  UiSystem& UI() { return *ui_; }
  const Clock& Time() const { return clock_; }
  float DeltaTime() const { return clock_.deltaTime; }
  uint64_t FrameCount() const { return clock_.frame; }
  // Counts the changes to what the screen shows: objects placed, moved, shown, hidden or
  // destroyed, components added or switched, a picture's colour, sprite or text (each through
  // Object::MarkChanged). A frame after no new change lays out and draws nothing new.
  uint64_t ShownChanges() const { return shownChanges_; }
  void MarkShownChange() { ++shownChanges_; }
  // Counts every Object::MarkChanged, shown or not: the stamps of the objects' changes.
  uint64_t Stamps() const { return stamps_; }

  // Objects. A new object without a parent becomes a root of the active scene.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A fresh copy of the template named "<root name>(Clone)", placed under parent keeping its
  // authored local placement; references inside it point into the copy.
  Object* Instantiate(const Template& source, Object* parent = nullptr);
  // A deep copy of a live object; references inside the copied subtree are re-wired.
  Object* Instantiate(const Object& original, Object* parent = nullptr);
  // At the end of the current frame; until then the target stays alive.
  void Destroy(Object* object);
  void Destroy(Component* component);
  // Now: hooks run, handles read as none at once.
  void DestroyImmediate(Object* object);
  void DestroyImmediate(Component* component);
  // Moves a root object to the persistent scene, which is never unloaded.
  void MarkPersistent(Object* object);
  // The first active object with the name, over the loaded scenes and the persistent one.
  Object* FindActiveObject(std::string_view name) const;
  // "Root/Child/Grandchild" over every scene, hidden objects included.
  Object* FindByPath(std::string_view path) const;

  // Scenes: Content/Scene/<name>.json. Loads complete on a later frame.
  AsyncOperation LoadSceneAsync(std::string_view name);
  AsyncOperation UnloadSceneAsync(std::string_view name);
  // Loads at once; for the first scene, before the first frame. Becomes active if none is.
  bool LoadScene(std::string_view name);
  Scene* GetScene(std::string_view name) const;
  std::vector<Scene*> Scenes() const;
  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene& PersistentScene() { return *persistent_; }

  // Drops cached assets that nothing holds; completes on a later frame.
  AsyncOperation ReleaseUnusedAssets();

  // One frame of the given length in seconds.
  void RunFrame(float seconds);
  // A whole number here is almost always a frame count taken for seconds: refused.
  template <std::integral I>
  void RunFrame(I) = delete;
  // One frame at the backend's frame time (1/60 s without a backend).
  void Step();
  // Several frames are the test fixture's Step(frames); a number given to the engine is refused
  // so that it cannot be taken for seconds.
  template <class T>
  void Step(T) = delete;

  // Runs game code at the engine's boundary: an exception is logged with the object's path
  // and the loop goes on. Returns false when it threw.
  template <class F>
  bool Guard(const Component* where, std::string_view hook, F&& f) noexcept {
    try {
      f();
      return true;
    } catch (const std::exception& e) {
      ReportException(where, hook, e.what());
    } catch (...) {
      ReportException(where, hook, "unknown exception");
    }
    return false;
  }

 private:
  friend class Object;
  friend class Component;
  friend class TemplateBuilder;
  friend class ObjectCloner;

  struct PendingOperation {
    enum class Kind { LoadScene, UnloadScene, ReleaseAssets } kind;
    std::string scene;
    AsyncOperation operation;
  };

  void Register(Component* component);
  Scene& SceneForNewRoot();
  Object* Place(std::unique_ptr<Object> object, Object* parent);
  Scene* BuildScene(std::string_view name, std::string& error);
  void CompleteOperations();
  void StartComponents();
  void UpdateComponents();
  void RunPendingDestroys();
  void FreeDestroyed();
  void Teardown(Object* object);
  void TeardownComponent(Component* component);
  std::unique_ptr<Object> Detach(Object* object);
  void ReportException(const Component* where, std::string_view hook, std::string_view what);

  Clock clock_;
  std::unique_ptr<ComponentRegistry> registry_;
  std::unique_ptr<ContentStore> content_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<AnimatorSystem> animators_;
  std::unique_ptr<AnimationGraphSystem> graphs_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<SingletonRegistry> singletons_;
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<PendingOperation> operations_;
  std::vector<Component*> components_;  // in the order added; dead ones dropped at safe points
  uint64_t nextSerial_ = 1;
  uint64_t shownChanges_ = 1;
  uint64_t stamps_ = 0;
  size_t unstarted_ = 0;
  std::vector<Ref<Object>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::unique_ptr<Object>> freedObjects_;
  std::vector<std::unique_ptr<Component>> freedComponents_;
  std::vector<std::unique_ptr<Scene>> freedScenes_;
  Engine* previous_ = nullptr;
  bool stepping_ = false;
};

}  // namespace engine
