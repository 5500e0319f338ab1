#pragma once

#include <cstdint>

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Objects/Component.h"

// The screen geometry the canvas fitting works from: the reference layout, the orientation,
// the long-to-short aspects to two places and the record of the screen with its insets.
// Every value is read from the device at the moment of the call.
class AppScreen : public engine::Component {
  ENGINE_COMPONENT(AppScreen)

 public:
  // The screen size and the insets the fitting adds.
  struct CanvasInfo {
    CanvasInfo(float w_, float h_) : w(w_), h(h_) {}

    float w;
    float h;
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
  };

  // Reference sizes in the orientation of the screen now.
  static int32_t DEFAULT_WIDTH();
  static int32_t DEFAULT_HEIGHT();
  static int32_t IPHONEX_WIDTH();
  static int32_t IPHONEX_HEIGHT();

  static int32_t ScreenW();
  static int32_t ScreenH();
  // A square screen counts as landscape.
  static bool IsScreenPortrait();
  static float AspectDefaultPortrait();
  static float AspectDefaultLandscape();
  static float AspectDefault();
  // 0 when a side of the screen is not positive, so such a screen is never over.
  static float AspectScreenPortrait();
  static float AspectScreenLandscape();
  static float AspectScreen();
  // The screen is longer than the reference layout.
  static bool IsAspectOver();
  // The record made at start-up, or a simulated notch when there is no AppScreen.
  static CanvasInfo Canvas();

  // number_ to place_ decimals in single precision, an exact half going to the even neighbour;
  // public so that its rounding can be checked case by case.
  static float getDecimel(float number_, int32_t place_);

 protected:
  void Awake() override;

 private:
  static engine::Rect getSafeArea();
  static engine::Rect getSafeAreaEditor();
  static CanvasInfo getSafeAreaSimulated();
  static float ratio(int32_t long_, int32_t short_);

  CanvasInfo m_canvas{0, 0};
};
