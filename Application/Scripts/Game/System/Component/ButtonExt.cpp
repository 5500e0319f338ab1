/*
 * Forwards each call to one of three references: the button, its image or its label. They must be
 * filled before the first call, because each operation dereferences its reference straight away.
 */
#include "Application/Scripts/Game/System/Component/ButtonExt.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"

engine::Object* ButtonExt::gameObject() const { return &button->Owner(); }

bool ButtonExt::IsEnable() const { return button->Enabled(); }

// Acts on the whole object, whereas Enable switches just the button component.
void ButtonExt::SetActive(bool enable) { button->Owner().SetActive(enable); }

void ButtonExt::Interactable(bool enable) { button->SetInteractable(enable); }

void ButtonExt::Enable(bool enable) { button->SetEnabled(enable); }

void ButtonExt::SetText(std::string str) { text->SetText(std::move(str)); }

// Listeners add up, so code that binds again should call RemoveAllListeners first or the earlier
// action stays attached.
void ButtonExt::AddListener(std::function<void()> action) { button->AddListener(std::move(action)); }

void ButtonExt::RemoveAllListeners() { button->RemoveAllListeners(); }

void ButtonExt::SetImage(std::shared_ptr<engine::Sprite> sprite) { buttonImage->SetSprite(std::move(sprite)); }

void ButtonExt::SetNativeSize() { buttonImage->SetNativeSize(); }

void ButtonExt::ChangeColorButtonImage(engine::Color color) { buttonImage->SetColor(color); }

// SetText leaves the scale alone, so call this after changing the label.
void ButtonExt::UpdateScale() { TextFit::Apply(*text, scaleMin, scaleMax); }

void ButtonExt::Fields(engine::RecordTable<ButtonExt>& t) {
  // A further reference needs its own entry here for the layout to fill it.
  t.Field("button", &ButtonExt::button).Field("buttonImage", &ButtonExt::buttonImage).Field("text", &ButtonExt::text);
}
