/*
 * Binds the user record and its formatter to the shared file cache, which takes the file name,
 * folder and repair step from these overrides. Path and options go straight to the base.
 */
#pragma once

#include <string>

#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/System/Cache/CacheFileBase.h"
#include "Generated/UserFormatter.h"

// The cache of the user record: UserData.bytes in its parent folder.
class CacheUser : public CacheFileBase<Cache::Local::User, UserFormatter> {
 public:
  CacheUser(std::string parentPath_, savefile::SaveSettings options_)
      : CacheFileBase(std::move(parentPath_), std::move(options_)) {}

  std::string Name() const override { return "UserData"; }
  std::string Dir() const override { return ""; }

 protected:
  // The result passes on whether the record was altered.
  bool Repair(Cache::Local::User& user) override { return user.Repair(); }
};
