#pragma once

#include <memory>

#include "Application/Scripts/Game/System/App/AppSave/AppSaveUser.h"
#include "Application/Scripts/System/MonoSingleton.h"

// Would hold the preference groups; the start-up attaches it nowhere, so Instance stays none.
class AppSaveManager : public MonoSingleton<AppSaveManager> {
  ENGINE_COMPONENT(AppSaveManager)

 public:
  // None until the manager is attached.
  AppSaveUser* User() const { return m_user.get(); }

 protected:
  void OnAwake() override { m_user = std::make_unique<AppSaveUser>(); }

 private:
  std::unique_ptr<AppSaveUser> m_user;
};
