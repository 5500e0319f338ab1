#pragma once

#include "App/AdPlaceholderWords.h"
#include "Platform/Ads/AdPresenter.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

// The playable game's stand-in for a full-screen ad: a screen over everything that says what
// kind of ad it stands for and closes on a click. Builds its own objects under its canvas.
class AdPlaceholderScreen : public engine::Component {
  ENGINE_COMPONENT(AdPlaceholderScreen)

 public:
  // A second ad while one shows replaces it; the first is reported closed.
  void Present(const ads::AdPresentation& presentation_, ads::AdPresenter::Done done_);
  bool IsShown() const;
  void SetWords(AdPlaceholderWords words_);

 protected:
  void Awake() override;

 private:
  void close();

  engine::Ref<engine::Object> m_screen;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_unit;
  engine::Ref<engine::Text> m_hint;
  AdPlaceholderWords m_words = AdPlaceholderWords::For("en");
  ads::AdPresenter::Done m_done;
  bool m_rewarded = false;
};
