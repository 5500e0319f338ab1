#pragma once

#include <map>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/PointerInput.h"

namespace engine {

class FieldTable;

// The event dispatch: it updates before every other component and turns the frame's pointer
// input into down, up, click and drag events on the objects under the pointer, and a mouse
// wheel into a scroll event for the nearest handler of it under the pointer. While its
// object is hidden (or it is disabled) no pointer input reaches any scene; a press or drag
// under way when it goes off is dropped without further events. With multi-touch off on the
// device, only the first pointer down is followed until it is released.
class EventSystem : public Component {
  ENGINE_COMPONENT(EventSystem)
 public:
  // Screen pixels a pressed pointer must move before a drag begins.
  int DragThreshold() const { return dragThreshold; }
  void SetDragThreshold(int pixels) { dragThreshold = pixels; }
  bool IsPointerDown(int pointerId = 0) const { return pointers_.count(pointerId) > 0; }

  // The nearest object, from `hit` up through its parents, with a shown and enabled component
  // that handles the type; nullptr for none.
  static Object* FindHandler(Object* hit, PointerEventType type);
  // Sends the event to every such component on the object; false when there was none.
  static bool Send(Object* target, PointerEventType type, PointerEventData& data);

  static void Fields(FieldTable& t);

 protected:
  int ExecutionOrder() const override { return -1000; }
  void Update() override;
  void OnDisable() override { pointers_.clear(); }

 private:
  void Process(const PointerInput::Event& event);
  void Press(int id, Vec2 position);
  // False when a handler switched the dispatch off.
  bool Move(PointerEventData& data, Vec2 position);
  void Release(int id, Vec2 position);
  void Scroll(Vec2 position, Vec2 delta);

  int dragThreshold = 10;
  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
