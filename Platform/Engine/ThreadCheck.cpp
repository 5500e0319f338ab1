/*
 * With TW_THREAD_CHECKS defined, logs the name of the call and aborts when it runs off the
 * engine's main thread.
 */
#include "Platform/Engine/ThreadCheck.h"

#include <cstdlib>
#include <string>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"

namespace engine {

#ifdef TW_THREAD_CHECKS
void RequireMainThread(const Engine& engine, std::string_view what) {
  if (engine.IsMainThread()) return;
  Log::Error("touched off the main thread: " + std::string(what));
  std::abort();
}
#endif

}  // namespace engine
