#include "Application/Scripts/Game/Scenes/Common/CtrlHeader.h"

#include <algorithm>

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

namespace {

// Between the back button's edge and the label's box.
constexpr float kBackGap = 16;

}  // namespace

void CtrlHeader::SetActive(bool flag_) { Owner().SetActive(flag_); }

void CtrlHeader::SetHeaderLabel(const std::string& text_) {
  if (engine::Text* label = headerLabel.Get()) label->SetText(text_);
  Place();
}

void CtrlHeader::UpdateScale() {
  engine::Text* label = headerLabel.Get();
  if (!label) return;
  const Box box = FreeBox();
  const float s = TextFit::Scale(box.right - box.left, label->PreferredWidth(), scaleMin, scaleMax);
  label->Owner().SetLocalScale({s, s, s});
  Place();
}

void CtrlHeader::Awake() { Place(); }

// The screens show and hide the back button when they build themselves.
void CtrlHeader::Update() { Place(); }

CtrlHeader::Box CtrlHeader::FreeBox() {
  engine::Text* label = headerLabel.Get();
  if (!label) return {};
  const engine::Object& o = label->Owner();
  // The box as authored, taken before the label is first moved.
  if (!authored_) {
    const float width = o.Rect().sizeDelta.x;
    const float left = o.AnchoredPosition().x - o.Rect().pivot.x * width;
    authored_ = Box{left, left + width};
  }
  Box box = *authored_;
  if (const engine::Object* back = buttonBack.gameObject(); back && back->ActiveSelf()) {
    const float backRight = back->AnchoredPosition().x + (1 - back->Rect().pivot.x) * back->Rect().sizeDelta.x;
    box.left = std::min(box.right, std::max(box.left, backRight + kBackGap));
  }
  return box;
}

// The label and the back button hang from the header's centre, which is the screen's: the
// text sits there when it fits beside the button, else as close to it as the free box allows.
void CtrlHeader::Place() {
  engine::Text* label = headerLabel.Get();
  if (!label) return;
  engine::Object& o = label->Owner();
  // Read through a const object: a still header is no change to draw.
  const engine::Object& now = o;
  const Box box = FreeBox();
  const float width = box.right - box.left;
  const float half = label->PreferredWidth() * now.LocalScale().x / 2;
  float centre = 0;
  if (centre - half < box.left || centre + half > box.right) {
    centre = 2 * half >= width ? (box.left + box.right) / 2 : std::clamp(centre, box.left + half, box.right - half);
  }
  const float x = centre + (now.Rect().pivot.x - 0.5f) * width;
  if (now.Rect().sizeDelta.x != width) o.Rect().sizeDelta.x = width;
  if (now.AnchoredPosition().x != x) o.SetAnchoredPosition({x, now.AnchoredPosition().y});
}

void CtrlHeader::Fields(engine::FieldTable& t) {
  t.Field("buttonBack", &CtrlHeader::buttonBack).Field("headerLabel", &CtrlHeader::headerLabel);
}
