#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Application/Scripts/System/App/AppFade/IAppFade.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"

// Keeps at most one fade object under the Common scene's System canvas, made from a template
// by fade type, and plays it.
class AppFadeManager : public engine::Component {
  ENGINE_COMPONENT(AppFadeManager)

 public:
  enum class FadeType : int32_t { None = 0, On = 1, Default = 2, Chara = 3, Ring = 4 };

  AppFadeManager();

  // Makes the fade of type_ current (reusing the object when it is of that type).
  AppFadeManager& SetFade(FadeType type_);
  // Plays "In", hides the fade object, then runs finish_.
  void In(std::function<void()> finish_);
  // Plays "Out" and runs finish_; the fade object stays shown.
  void Out(std::function<void()> finish_);
  void Disable();

  engine::Object* FadeObject() const { return m_fadeObj.Get(); }

 private:
  IAppFade* fadeOf(engine::Object* object, FadeType type_) const;

  std::map<FadeType, std::string> m_prefabNames;
  engine::Ref<engine::Object> m_fadeObj;
  engine::Ref<engine::Component> m_fade;
};
