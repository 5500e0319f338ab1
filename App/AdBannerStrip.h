#pragma once

#include <utility>

#include "App/AdPlaceholderWords.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

// The playable game's stand-in for the banner: a strip where the ads service's newest banner
// view sits, shown while that view is visible and holds an ad.
class AdBannerStrip : public engine::Component {
  ENGINE_COMPONENT(AdBannerStrip)

 public:
  bool IsShown() const;
  void SetWords(AdPlaceholderWords words_) { m_words = std::move(words_); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Object> m_strip;
  engine::Ref<engine::Text> m_label;
  AdPlaceholderWords m_words = AdPlaceholderWords::For("en");
};
