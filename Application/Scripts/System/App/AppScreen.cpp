/*
 * Turns the device's screen size into aspects and insets. The orientation picks the reference
 * sizes, the long side is divided by the short one and rounded to two places, and a screen whose
 * result exceeds the reference's counts as over, which is what brings in the simulated insets.
 * Without an engine the size is 0 by 0, which reads as landscape with an aspect of 0.
 */
#include "Application/Scripts/System/App/AppScreen.h"

#include <cmath>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

int32_t AppScreen::DEFAULT_WIDTH() { return IsScreenPortrait() ? 640 : 1136; }
int32_t AppScreen::DEFAULT_HEIGHT() { return IsScreenPortrait() ? 1136 : 640; }
int32_t AppScreen::IPHONEX_WIDTH() { return IsScreenPortrait() ? 1125 : 2436; }
int32_t AppScreen::IPHONEX_HEIGHT() { return IsScreenPortrait() ? 2436 : 1125; }

int32_t AppScreen::ScreenW() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->GetDevice().ScreenWidth() : 0;
}

int32_t AppScreen::ScreenH() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->GetDevice().ScreenHeight() : 0;
}

bool AppScreen::IsScreenPortrait() { return ScreenW() < ScreenH(); }

// In portrait 1136 / 640 is 1.775, which becomes 1.78; called in landscape it divides 640 by 1136
// and gives 0.56.
float AppScreen::AspectDefaultPortrait() {
  return getDecimel(static_cast<float>(DEFAULT_HEIGHT()) / static_cast<float>(DEFAULT_WIDTH()), 2);
}

float AppScreen::AspectDefaultLandscape() {
  return getDecimel(static_cast<float>(DEFAULT_WIDTH()) / static_cast<float>(DEFAULT_HEIGHT()), 2);
}

float AppScreen::AspectDefault() { return IsScreenPortrait() ? AspectDefaultPortrait() : AspectDefaultLandscape(); }

float AppScreen::AspectScreenPortrait() { return ratio(ScreenH(), ScreenW()); }

float AppScreen::AspectScreenLandscape() { return ratio(ScreenW(), ScreenH()); }

float AppScreen::AspectScreen() { return IsScreenPortrait() ? AspectScreenPortrait() : AspectScreenLandscape(); }

// Both sides are rounded, so 1080 by 1920 (1.78) is not over, while 1125 by 2436 (2.17) is.
bool AppScreen::IsAspectOver() { return AspectDefault() < AspectScreen(); }

AppScreen::CanvasInfo AppScreen::Canvas() {
  auto* e = engine::Engine::CurrentOrNull();
  if (auto* instance = e ? e->Singletons().Get<AppScreen>() : nullptr) return instance->m_canvas;
  return getSafeAreaSimulated();
}

float AppScreen::getDecimel(float number_, int32_t place_) {
  // Powers built by float products: std::pow would widen to double and round differently.
  float p = 1.0f;
  for (int32_t i = 0; i < place_; ++i) p *= 10.0f;
  const float m = p * number_;
  float whole = 0;
  const float fraction = std::modf(m, &whole);
  const bool wholeIsOdd = std::fmod(whole, 2.0f) != 0.0f;
  // The nearest whole number from the split itself: m + 0.5 taken in floats rounds up values
  // just under a half (0.49999997 + 0.5 is 1 in single precision).
  float result;
  if (m >= 0) {
    // With 1.775 and two places m is 177.5: whole is 177, which is odd, so the half goes up to
    // 178. From 176.5 it would stay at 176.
    result = fraction == 0.5f ? whole + (wholeIsOdd ? 1.0f : 0.0f) : whole + (fraction > 0.5f ? 1.0f : 0.0f);
  } else {
    // modf gives both parts the sign of m, so the step is subtracted: -3.5 becomes -4 and -2.5
    // becomes -2.
    result = fraction == -0.5f ? whole - (wholeIsOdd ? 1.0f : 0.0f) : whole - (fraction < -0.5f ? 1.0f : 0.0f);
  }
  return result / p;
}

void AppScreen::Awake() {
  GetEngine().Singletons().Set<AppScreen>(this);
  // Taken once, with all four insets at 0; nonzero ones come only from getSafeAreaSimulated.
  m_canvas = CanvasInfo(static_cast<float>(ScreenW()), static_cast<float>(ScreenH()));
}

engine::Rect AppScreen::getSafeArea() {
  return {0, 0, static_cast<float>(ScreenW()), static_cast<float>(ScreenH())};
}

// At 1125 by 2436 both scales are 1, so y is 102 and the height is 2436 - 132 - 102 = 2202.
engine::Rect AppScreen::getSafeAreaEditor() {
  const auto w = static_cast<float>(ScreenW());
  const auto h = static_cast<float>(ScreenH());
  if (!IsAspectOver()) return {0, 0, w, h};
  const float sx = w / static_cast<float>(IPHONEX_WIDTH());
  const float sy = h / static_cast<float>(IPHONEX_HEIGHT());
  const bool portrait = IsScreenPortrait();
  const float left = portrait ? 0.0f : 132.0f;
  const float right = portrait ? 0.0f : 132.0f;
  const float bottom = portrait ? 102.0f : 63.0f;
  const float top = portrait ? 132.0f : 0.0f;
  engine::Rect r;
  r.x = left * sx;
  r.y = bottom * sy;
  r.width = w - right * sx - r.x;
  r.height = h - top * sy - r.y;
  return r;
}

AppScreen::CanvasInfo AppScreen::getSafeAreaSimulated() {
  CanvasInfo info(static_cast<float>(ScreenW()), static_cast<float>(ScreenH()));
  if (!IsAspectOver()) return info;
  const engine::Rect r = getSafeAreaEditor();
  info.bottom = r.y;
  info.top = info.h - r.height - r.y;
  // Whole-number quotient on purpose: screens taller than the reference get no notch at all.
  // An over screen has a positive height (its aspect is 0 otherwise), so this never divides by 0.
  const int32_t k = DEFAULT_HEIGHT() / ScreenH();
  // At 500 by 1100 the quotient is 1136 / 1100 = 1 and the insets stay; at 1125 by 2436 it is 0
  // and clears them.
  info.top *= static_cast<float>(k);
  info.bottom *= static_cast<float>(k);
  return info;
}

float AppScreen::ratio(int32_t long_, int32_t short_) {
  if (long_ <= 0 || short_ <= 0) return 0;
  return getDecimel(static_cast<float>(long_) / static_cast<float>(short_), 2);
}
