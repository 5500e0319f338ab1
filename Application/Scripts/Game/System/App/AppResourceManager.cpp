/*
 * Builds a content path from a folder prefix, loads the template there and turns it into a scene
 * object. Both CreatePrefab overloads and CreateInstance pass the new instance through AtOrigin,
 * so it gets the same pose and name clean-up whichever way it was made. A failed load or
 * instantiation travels back as nullptr.
 */
#include "Application/Scripts/Game/System/App/AppResourceManager.h"

#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Application/Scripts/System/Registered.h"

void AppResourceManager::OnAwake() { Registered<IPrefabLoader>::Set(GetEngine(), this); }

std::shared_ptr<engine::Template> AppResourceManager::LoadPrefab(std::string_view path_) {
  // Static, so it goes through the current engine and yields none without one; CreateInstance uses
  // the manager's own engine instead.
  return LoadResource<engine::Template>(Join(PrefabFolder, path_));
}

engine::Object* AppResourceManager::CreatePrefab(std::string_view path_, engine::Object* parent_) {
  engine::Object* instance = CreateInstance(Join(PrefabFolder, path_));
  if (!instance) return nullptr;
  // Parenting comes after AtOrigin has reset the local pose.
  if (parent_) ObjectTreeExtensions::SetParent(instance, parent_);
  return instance;
}

engine::Object* AppResourceManager::CreatePrefab(const engine::Template& prefab_, engine::Object* parent_) {
  engine::Object* instance = AtOrigin(GetEngine().Instantiate(prefab_));
  if (instance && parent_) ObjectTreeExtensions::SetParent(instance, parent_);
  return instance;
}

engine::Object* AppResourceManager::CreateInstance(std::string_view path_) {
  auto prefab = LoadFrom<engine::Template>(GetEngine(), path_);
  if (!prefab) return nullptr;
  return AtOrigin(GetEngine().Instantiate(*prefab));
}

engine::Object* AppResourceManager::AtOrigin(engine::Object* instance) {
  if (!instance) return nullptr;
  instance->SetLocalPosition({0, 0, 0});
  instance->SetLocalEulerAngles({0, 0, 0});
  instance->SetName(WithoutClone(instance->Name()));
  return instance;
}

std::string AppResourceManager::WithoutClone(std::string name) {
  static constexpr std::string_view clone = "(Clone)";
  // Searching resumes at the cut, so adjacent suffixes go too: "Node(Clone)(Clone)" is cut twice
  // at index 4, leaving "Node".
  for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
  return name;
}

std::string AppResourceManager::Join(std::string_view folder, std::string_view path) {
  // No separator is added; the folder must end with its own slash.
  std::string out(folder);
  out.append(path);
  return out;
}
