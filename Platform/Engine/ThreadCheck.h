#pragma once

#include <string_view>

namespace engine {

class Engine;

// The object tree, routines and the UI belong to the main thread. In debug and sanitizer
// builds touching them from another thread is logged and stops the program at once, where
// the fault is, instead of as a rare corruption later; other builds check nothing.
#ifdef TW_THREAD_CHECKS
void RequireMainThread(const Engine& engine, std::string_view what);
#else
inline void RequireMainThread(const Engine&, std::string_view) {}
#endif

}  // namespace engine
