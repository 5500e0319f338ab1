#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Application/Scripts/System/App/IPrefabLoader.h"
#include "Application/Scripts/System/MonoSingleton.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"

// Turns content paths into assets and new scene objects. Each kind of asset lives under its
// own folder prefix; a missing asset yields none. Keeps no state or cache of its own. It is the
// framework's IPrefabLoader.
class AppResourceManager : public MonoSingleton<AppResourceManager>, public IPrefabLoader {
  ENGINE_COMPONENT(AppResourceManager)

 public:
  static constexpr std::string_view PrefabFolder = "Prefab/";
  static constexpr std::string_view AnimatorFolder = "Animator/";
  static constexpr std::string_view AudioFolder = "Audio/";
  static constexpr std::string_view ScriptableObjectFolder = "ScriptableObject/";

  // The asset of type T at the whole path (sprites use this directly), or none.
  template <class T>
  static std::shared_ptr<T> LoadResource(std::string_view path_) {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? LoadFrom<T>(*e, path_) : nullptr;
  }
  // Data assets: text tables and character lists.
  template <class T>
  static std::shared_ptr<T> LoadAsset(std::string_view path_) {
    return LoadResource<T>(Join(ScriptableObjectFolder, path_));
  }
  static std::shared_ptr<engine::Template> LoadPrefab(std::string_view path_);
  template <class Clip = engine::AnimationClip>
  static std::shared_ptr<Clip> LoadAnimationClip(std::string_view path_) {
    return LoadResource<Clip>(Join(AnimatorFolder, path_));
  }
  template <class Clip = engine::AudioClip>
  static std::shared_ptr<Clip> LoadAudioClip(std::string_view path_) {
    return LoadResource<Clip>(Join(AudioFolder, path_));
  }

  // A new instance of the template at "Prefab/" + path_, placed under parent_ when both
  // exist; without a parent it stays a root of the active scene. None when missing.
  engine::Object* CreatePrefab(std::string_view path_, engine::Object* parent_) override;
  engine::Object* CreatePrefab(const engine::Template& prefab_, engine::Object* parent_) override;
  std::shared_ptr<engine::Template> Prefab(std::string_view path_) const override { return LoadPrefab(path_); }
  // A new instance of the template at the whole path, at the world origin, without "(Clone)".
  engine::Object* CreateInstance(std::string_view path_);
  // A private copy of the animation controller at "Animator/" + path_, or none.
  template <class Controller = engine::AnimatorController>
  std::shared_ptr<Controller> CreateRuntimeAnimator(std::string_view path_) {
    static_assert(std::is_copy_constructible_v<Controller>);
    auto source = LoadFrom<Controller>(GetEngine(), Join(AnimatorFolder, path_));
    if (!source) return nullptr;
    auto copy = std::make_shared<Controller>(*source);
    if constexpr (requires { copy->Name(); copy->SetName(std::string()); }) {
      copy->SetName(WithoutClone(std::string(copy->Name())));
    }
    return copy;
  }

  // The name with every "(Clone)" removed.
  static std::string WithoutClone(std::string name);

 protected:
  void OnAwake() override;

 private:
  template <class T>
  static std::shared_ptr<T> LoadFrom(engine::Engine& e, std::string_view path) {
    return e.Content().Load<T>(path);
  }
  static std::string Join(std::string_view folder, std::string_view path);
  // The engine's instance moved to the world origin, unrotated, renamed after its template.
  static engine::Object* AtOrigin(engine::Object* instance);
};
