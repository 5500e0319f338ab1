/*
 * Shows a placeholder for one full-screen ad at a time and reports when it closes. Awake builds a
 * hidden panel with three texts and a button over its whole area; Present fills the panel, stores
 * the callback and shows it; a click runs close, which hides the panel and gives the callback the
 * reward flag. A stored callback is the mark of an ad still open.
 */
#include "App/AdPlaceholderScreen.h"

#include <utility>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"

namespace {

engine::Text* Label(engine::Object& parent, const char* name, engine::Vec2 position, int size, std::string text) {
  engine::Object* o = parent.GetEngine().CreateObject(name, &parent);
  o->SetAnchoredPosition(position);
  o->Rect().sizeDelta = {600, static_cast<float>(size) * 2};
  auto* label = o->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(engine::Color::White());
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void AdPlaceholderScreen::Awake() {
  engine::Object* screen = GetEngine().CreateObject("AdScreen", &Owner());
  screen->Rect().anchorMin = {0, 0};
  screen->Rect().anchorMax = {1, 1};
  auto* back = screen->AddComponent<engine::Image>();
  back->SetColor({0.08f, 0.1f, 0.16f, 0.96f});
  m_title = Label(*screen, "Title", {0, 80}, 48, "");
  m_hint = Label(*screen, "Hint", {0, -40}, 30, m_words.hint);
  m_unit = Label(*screen, "Unit", {0, -120}, 20, "");
  // The listener holds a Ref instead of a bare this, so a click that comes after the component is
  // gone does nothing.
  engine::Ref<AdPlaceholderScreen> self = this;
  screen->AddComponent<engine::Button>()->AddListener([self] {
    if (AdPlaceholderScreen* s = self.Get()) s->close();
  });
  screen->SetActive(false);
  m_screen = screen;
}

void AdPlaceholderScreen::Present(const ads::AdPresentation& presentation_, ads::AdPresenter::Done done_) {
  // The earlier ad is closed before m_rewarded changes; otherwise its callback would get the new
  // ad's reward flag.
  if (m_done) close();
  m_rewarded = presentation_.kind == ads::AdKind::Rewarded;
  m_title->SetText(m_rewarded ? m_words.rewarded : m_words.interstitial);
  m_unit->SetText(presentation_.unitId);
  m_done = std::move(done_);
  m_screen->SetActive(true);
}

void AdPlaceholderScreen::SetWords(AdPlaceholderWords words_) {
  m_words = std::move(words_);
  // Before Awake there is no hint yet, and Awake takes the new words itself. The title is chosen
  // in Present, so an ad already open keeps its old one.
  if (engine::Text* hint = m_hint.Get()) hint->SetText(m_words.hint);
}

bool AdPlaceholderScreen::IsShown() const { return m_screen && m_screen->ActiveSelf(); }

// A rewarded stand-in counts as watched to the end.
void AdPlaceholderScreen::close() {
  if (engine::Object* screen = m_screen.Get()) screen->SetActive(false);
  // The member is emptied before the call, so a callback may present the next ad at once without
  // being called again itself.
  if (auto done = std::exchange(m_done, nullptr)) done(m_rewarded);
}
