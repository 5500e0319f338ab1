#include "Application/Scripts/Game/System/Cache/LocalCache.h"

#include "Application/Scripts/System/Utility/DirUtils.h"

// Builds the user cache's folder; m_dir must stay declared before m_user, which reads it.
LocalCache::LocalCache(std::string_view parentPath_, const savefile::SaveSettings& options_)
    : m_user(DirUtils::Concat({parentPath_, m_dir}), options_) {}
