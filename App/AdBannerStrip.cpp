/*
 * Draws a plain strip where a banner ad would be. Awake builds the strip and its caption once,
 * hidden, under the component's own object; each Update then asks the ads service for its banner
 * and copies that banner's visibility, edge and size onto the strip, so the service never has to
 * notify this class of a change.
 */
#include "App/AdBannerStrip.h"

#include <algorithm>

#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Platform/Engine/UI/Image.h"

namespace {

// Canvas units per density-independent pixel: a 320-wide phone on the 640-wide layout.
constexpr float kUnitsPerDp = 2.0f;

}  // namespace

void AdBannerStrip::Awake() {
  engine::Object* strip = GetEngine().CreateObject("AdBanner", &Owner());
  auto* back = strip->AddComponent<engine::Image>();
  back->SetColor({0.93f, 0.93f, 0.9f, 1});  // a banner takes the taps on it, as a phone's ad view does
  engine::Object* label = GetEngine().CreateObject("Label", strip);
  label->Rect().anchorMin = {0, 0};
  label->Rect().anchorMax = {1, 1};
  m_label = label->AddComponent<engine::Text>();
  m_label->SetFontSize(24);
  m_label->SetAlignment(engine::TextAnchor::MiddleCenter);
  m_label->SetColor({0.3f, 0.3f, 0.3f, 1});
  m_label->SetRaycastTarget(false);
  strip->SetActive(false);
  m_strip = strip;
}

void AdBannerStrip::Update() {
  engine::Object* strip = m_strip.Get();
  if (!strip) return;
  auto* service = GetEngine().Singletons().Find<ads::AdsService>();
  const auto banner = service ? service->Banner() : std::nullopt;
  const bool shown = banner && banner->visible && banner->loaded;
  if (strip->ActiveSelf() != shown) strip->SetActive(shown);
  if (!shown) return;
  const bool top = banner->position == ads::AdPosition::Top;
  // One number drives both anchors and the pivot: 1 holds the strip's top edge to the canvas top,
  // 0 its bottom edge to the canvas bottom.
  const float y = top ? 1.0f : 0.0f;
  // With the anchors stretched from 0 to 1, sizeDelta adds to the canvas width, so 0 means exactly
  // full width. With both anchors at 0.5 it is the width itself: 320 becomes 640 units.
  const float width = banner->size.IsFullWidth() ? 0.0f : banner->size.Width() * kUnitsPerDp;
  strip->Rect().anchorMin = {banner->size.IsFullWidth() ? 0.0f : 0.5f, y};
  strip->Rect().anchorMax = {banner->size.IsFullWidth() ? 1.0f : 0.5f, y};
  strip->Rect().pivot = {0.5f, y};
  strip->Rect().sizeDelta = {width, banner->size.Height() * kUnitsPerDp};
  strip->SetAnchoredPosition({0, 0});
  m_label->SetText(m_words.BannerCaption(banner->size));
}

bool AdBannerStrip::IsShown() const { return m_strip && m_strip->ActiveSelf(); }
