#include "Application/Scripts/Game/GameComponents.h"

#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSave/AppSaveManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/System/Plugin/SocialShare.h"
#include "Application/Scripts/System/App/AppScreen.h"
#include "Application/Scripts/System/UI/SliderOnDragEnd.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<AppResourceManager>();
  registry.Register<AppSaveManager>();
  registry.Register<AppLocalizeManager>();
  registry.Register<AppScreen>();
  registry.Register<AppSoundManager>();
  registry.Register<SliderOnDragEnd>();
  registry.Register<AppFirebaseManager>();
  registry.Register<SocialShare>();
}
