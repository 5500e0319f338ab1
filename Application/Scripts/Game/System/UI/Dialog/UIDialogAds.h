#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Application/Scripts/System/UI/UIDialog.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

// The yes/no dialog that offers a rewarded ad for a character: his picture, the question and
// two buttons whose actions the screen sets, read at each click.
class UIDialogAds : public UIDialog {
  ENGINE_COMPONENT(UIDialogAds)

 public:
  using Action = std::function<void()>;
  static constexpr engine::Color DisabledTint{0.55f, 0.55f, 0.55f, 1};

  static void Fields(engine::FieldTable& t);

  const Action& ActonOutFinish() const { return m_actonOutFinish; }
  void SetActonOutFinish(Action value_) { m_actonOutFinish = std::move(value_); }
  const Action& ActonOnIn() const { return m_actonOnIn; }
  void SetActonOnIn(Action value_) { m_actonOnIn = std::move(value_); }
  const Action& ActonOnOut() const { return m_actonOnOut; }
  void SetActonOnOut(Action value_) { m_actonOnOut = std::move(value_); }
  const Action& ActonYes() const { return m_actonYes; }
  void SetActonYes(Action value_) { m_actonYes = std::move(value_); }
  const Action& ActonNo() const { return m_actonNo; }
  void SetActonNo(Action value_) { m_actonNo = std::move(value_); }

  using UIDialog::Out;
  // Out with ActonOutFinish as its completion.
  void Out();

  void SetImage(std::shared_ptr<engine::Sprite> sprite_);
  // Sets the question and fits it to its box.
  void SetText(std::string text_);
  void SetTextButtonYes(std::string text_);
  void SetTextButtonNo(std::string text_);
  // Also greys the button while it takes no tap.
  void InteractableButtonYes(bool flag_);
  void SetActiveButtonYes(bool flag_);
  void SetActiveButtonNo(bool flag_);
  // Takes every click listener off the yes button.
  void aaa();
  void UpdateScale();

  engine::Image* Image() const { return image.Get(); }
  engine::Text* Text() const { return text.Get(); }
  ButtonExt& ButtonYes() { return buttonYes; }
  ButtonExt& ButtonNo() { return buttonNo; }

 protected:
  void OnAwakePrev() override;
  void OnIn() override;
  void OnOut() override;

 private:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
  ButtonExt buttonYes;
  ButtonExt buttonNo;
  Action m_actonOutFinish;
  Action m_actonOnIn;
  Action m_actonOnOut;
  Action m_actonYes;
  Action m_actonNo;
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};
