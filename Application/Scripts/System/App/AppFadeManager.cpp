/*
 * Swaps and plays the fade used around a screen change. SetFade makes the object and finds its
 * fade component, which In and Out then play; where there is none they run finish_ at once, so a
 * caller waiting on it still goes on. In leaves the object hidden, so SetFade shows it again on
 * reuse.
 */
#include "Application/Scripts/System/App/AppFadeManager.h"

#include "Application/Scripts/System/App/AppFade/AppFadeChara.h"
#include "Application/Scripts/System/App/AppFade/AppFadeDefault.h"
#include "Application/Scripts/System/App/AppFade/AppFadeOn.h"
#include "Application/Scripts/System/App/AppFade/AppFadeRing.h"
#include "Application/Scripts/System/App/IAppSceneCommon.h"
#include "Application/Scripts/System/App/IPrefabLoader.h"
#include "Application/Scripts/System/Registered.h"
#include "Platform/Engine/Engine.h"

AppFadeManager::AppFadeManager()
    : m_prefabNames{{FadeType::On, "FadeOn"}, {FadeType::Default, "FadeDefault"}, {FadeType::Chara, "FadeChara"},
                    {FadeType::Ring, "FadeRing"}} {}

IAppFade* AppFadeManager::fadeOf(engine::Object* object, FadeType type_) const {
  if (!object) return nullptr;
  switch (type_) {
    case FadeType::On: return object->GetComponent<AppFadeOn>();
    case FadeType::Default: return object->GetComponent<AppFadeDefault>();
    case FadeType::Chara: return object->GetComponent<AppFadeChara>();
    case FadeType::Ring: return object->GetComponent<AppFadeRing>();
    case FadeType::None: break;
  }
  return nullptr;
}

AppFadeManager& AppFadeManager::SetFade(FadeType type_) {
  auto name = m_prefabNames.find(type_);
  // None has no template name, so it leaves the current fade in place.
  if (name == m_prefabNames.end()) return *this;
  // Reuse goes by object name, which has to be the bare template name, such as FadeRing, without
  // the folder.
  if (engine::Object* current = m_fadeObj.Get(); current && current->Name() == name->second) {
    current->SetActive(true);
    return *this;
  }
  if (engine::Object* current = m_fadeObj.Get()) GetEngine().Destroy(current);
  // Cleared before the services are looked up: if either is missing, In and Out find no fade and
  // just run finish_.
  m_fadeObj = nullptr;
  m_fade = nullptr;
  IAppSceneCommon* common = Registered<IAppSceneCommon>::Get();
  IPrefabLoader* resources = Registered<IPrefabLoader>::Get();
  if (!common || !resources) return *this;
  engine::Object* parent = common->SystemCanvas();
  engine::Object* fade = resources->CreatePrefab("Fade/" + name->second, parent);
  m_fadeObj = fade;
  // IAppFade is no Component, so the Ref holds the component side and In and Out cast back; a null
  // from fadeOf stays null.
  m_fade = dynamic_cast<engine::Component*>(fadeOf(fade, type_));
  return *this;
}

void AppFadeManager::In(std::function<void()> finish_) {
  if (auto* fade = dynamic_cast<IAppFade*>(m_fade.Get())) {
    engine::Ref<engine::Object> object = m_fadeObj;
    // Holds the object being played, so a fade set meanwhile is not hidden in its place. Hiding
    // comes before finish_, which may itself set and show a fade.
    fade->In([object, finish_] {
      if (engine::Object* o = object.Get()) o->SetActive(false);
      if (finish_) finish_();
    });
    return;
  }
  if (finish_) finish_();
  if (engine::Object* o = m_fadeObj.Get()) o->SetActive(false);
}

void AppFadeManager::Out(std::function<void()> finish_) {
  if (auto* fade = dynamic_cast<IAppFade*>(m_fade.Get())) {
    fade->Out(std::move(finish_));
    return;
  }
  if (finish_) finish_();
}

void AppFadeManager::Disable() {
  if (engine::Object* o = m_fadeObj.Get()) o->SetActive(false);
}
