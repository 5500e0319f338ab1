#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class Button;
class Image;
class Object;
class Sprite;
class Text;
template <class R>
class RecordTable;
}  // namespace engine

// A button, its image and its label as the screens drive them. A plain record held by the
// widget that owns it; the widget's layout fills the three references. The operations check
// nothing: a reference the layout left empty throws engine::NullReference.
class ButtonExt {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> buttonImage;
  engine::Ref<engine::Text> text;
  // Bounds of the text-fit scale; not part of the layout, so every button fits with 0 and 1.
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;

  engine::Object* gameObject() const;
  bool IsEnable() const;
  // Shows or hides the button's object with everything under it.
  void SetActive(bool enable);
  void Interactable(bool enable);
  // A disabled button takes no clicks; its object stays shown.
  void Enable(bool enable);
  // Does not fit the text; UpdateScale does.
  void SetText(std::string str);
  void AddListener(std::function<void()> action);
  void RemoveAllListeners();
  void SetImage(std::shared_ptr<engine::Sprite> sprite);
  void SetNativeSize();
  void ChangeColorButtonImage(engine::Color color);
  // The text-fit rule on the label with this button's bounds.
  void UpdateScale();

  static void Fields(engine::RecordTable<ButtonExt>& t);
};
