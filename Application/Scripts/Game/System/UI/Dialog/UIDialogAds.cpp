/*
 * Joins the dialog's buttons and its in and out hooks to the actions a screen sets, and hands
 * texts, picture and button states on to its widgets. The click listeners are attached as the
 * dialog awakes and look the action up at the click, so a screen may set or swap it later; an
 * empty action does nothing.
 */
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

namespace {

// Runs a copy: the action may replace itself while it runs.
void Run(const std::function<void()>& action_) {
  if (auto copy = action_) copy();
}

}  // namespace

void UIDialogAds::OnAwakePrev() {
  // The listeners hold a Ref rather than this, and act only while Get still yields the dialog.
  engine::Ref<UIDialogAds> self = this;
  buttonYes.AddListener([self] {
    if (UIDialogAds* d = self.Get()) Run(d->m_actonYes);
  });
  buttonNo.AddListener([self] {
    if (UIDialogAds* d = self.Get()) Run(d->m_actonNo);
  });
}

void UIDialogAds::OnIn() { Run(m_actonOnIn); }

void UIDialogAds::OnOut() { Run(m_actonOnOut); }

void UIDialogAds::Out() { UIDialog::Out(m_actonOutFinish); }

void UIDialogAds::SetImage(std::shared_ptr<engine::Sprite> sprite_) { image->SetSprite(std::move(sprite_)); }

void UIDialogAds::SetText(std::string text_) {
  text->SetText(std::move(text_));
  // The fit works on the text just set, so it comes last.
  UpdateScale();
}

void UIDialogAds::SetTextButtonYes(std::string text_) {
  buttonYes.SetText(std::move(text_));
  buttonYes.UpdateScale();
}

void UIDialogAds::SetTextButtonNo(std::string text_) {
  buttonNo.SetText(std::move(text_));
  buttonNo.UpdateScale();
}

// Our buttons have no look of their own for the state, so a Yes that takes no tap is greyed.
void UIDialogAds::InteractableButtonYes(bool flag_) {
  buttonYes.Interactable(flag_);
  buttonYes.ChangeColorButtonImage(flag_ ? engine::Color{1, 1, 1, 1} : DisabledTint);
}

void UIDialogAds::SetActiveButtonYes(bool flag_) { buttonYes.SetActive(flag_); }

void UIDialogAds::SetActiveButtonNo(bool flag_) { buttonNo.SetActive(flag_); }

// This class attaches its listener only in OnAwakePrev, so an action set after this call is kept,
// but a tap runs it only if a new listener is added through ButtonYes.
void UIDialogAds::aaa() { buttonYes.RemoveAllListeners(); }

void UIDialogAds::UpdateScale() { TextFit::Apply(*text, scaleMin, scaleMax); }

void UIDialogAds::Fields(engine::FieldTable& t) {
  UIDialog::Fields(t);
  t.Field("image", &UIDialogAds::image)
      .Field("text", &UIDialogAds::text)
      .Field("buttonYes", &UIDialogAds::buttonYes)
      .Field("buttonNo", &UIDialogAds::buttonNo);
}
