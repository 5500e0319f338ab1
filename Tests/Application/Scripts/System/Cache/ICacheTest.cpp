#include "Application/Scripts/System/Cache/ICache.h"

#include <type_traits>

#include "Application/Scripts/Game/System/Cache/Local/User.h"

// Nothing implements the keyed cache yet; its header must stand on its own.
static_assert(std::is_abstract_v<ICache<Cache::Local::User>>);
static_assert(std::is_base_of_v<IExist, ICache<Cache::Local::User>>);
