/*
 * Stores numbers and strings in the device's preferences under keys that carry a group prefix. Add
 * and Sub read the old value, starting from 0 when the key is absent, and write the result through
 * Set. Without a current engine, reads give the default, writes do nothing and Save reports false.
 */
#include "Application/Scripts/System/App/AppSave/AppSave.h"

#include <limits>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Device/Preferences.h"
#include "Platform/Engine/Engine.h"

namespace {

// Expects a result computed in 64 bits, where adding or subtracting two 32-bit values cannot
// overflow.
int32_t Saturate(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

void AppSave::Add(std::string_view key_, int32_t value) {
  const int64_t old = prefs() && prefs()->HasKey(getKey(key_)) ? Get(key_, int32_t{0}) : 0;
  // A stored 2147483640 plus 10 is kept at 2147483647 instead of wrapping.
  Set(key_, Saturate(old + value));
}

void AppSave::Add(std::string_view key_, float value) {
  const float old = prefs() && prefs()->HasKey(getKey(key_)) ? Get(key_, 0.0f) : 0.0f;
  Set(key_, old + value);
}

void AppSave::Sub(std::string_view key_, int32_t value) {
  const int64_t old = prefs() && prefs()->HasKey(getKey(key_)) ? Get(key_, int32_t{0}) : 0;
  // There is no stop at zero: 5 minus 8 stores -3.
  Set(key_, Saturate(old - value));
}

void AppSave::Sub(std::string_view key_, float value) {
  const float old = prefs() && prefs()->HasKey(getKey(key_)) ? Get(key_, 0.0f) : 0.0f;
  Set(key_, old - value);
}

void AppSave::Delete(std::string_view key_) {
  if (auto* p = prefs()) p->DeleteKey(getKey(key_));
}

bool AppSave::Save() {
  auto* p = prefs();
  return p && p->Save();
}

void AppSave::Set(std::string_view key_, int32_t value) {
  if (auto* p = prefs()) p->SetInt(getKey(key_), value);
}

void AppSave::Set(std::string_view key_, float value) {
  if (auto* p = prefs()) p->SetFloat(getKey(key_), value);
}

void AppSave::Set(std::string_view key_, std::string_view value) {
  if (auto* p = prefs()) p->SetString(getKey(key_), value);
}

int32_t AppSave::Get(std::string_view key_, int32_t default_) const {
  auto* p = prefs();
  return p ? p->GetInt(getKey(key_), default_) : default_;
}

float AppSave::Get(std::string_view key_, float default_) const {
  auto* p = prefs();
  return p ? p->GetFloat(getKey(key_), default_) : default_;
}

std::string AppSave::Get(std::string_view key_, std::string_view default_) const {
  auto* p = prefs();
  return p ? p->GetString(getKey(key_), default_) : std::string(default_);
}

// Group "Game" and key "Volume" give "Game_Volume", so equal keys in different groups stay apart.
std::string AppSave::getKey(std::string_view key_) const { return GroupKey() + "_" + std::string(key_); }

engine::Preferences* AppSave::prefs() {
  // Looked up at each call, so no pointer is kept that could outlive the engine.
  auto* e = engine::Engine::CurrentOrNull();
  return e ? &e->GetDevice().Prefs() : nullptr;
}
