/*
 * Turns queued pointer input into handler calls. Update takes the frame's events and Process
 * routes them by kind; a press picks its target objects by hit test and stores them per pointer
 * id, and later moves and the release work from that record. Handlers run arbitrary code, so the
 * steps lay out again before hit testing, hold objects through weak references, and stop once a
 * handler has disabled this component, which also clears the stored pointers.
 */
#include "Platform/Engine/UI/EventSystem.h"

#include <string>
#include <vector>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

namespace {

const char* HookName(PointerEventType type) {
  switch (type) {
    case PointerEventType::Down: return "OnPointerDown";
    case PointerEventType::Up: return "OnPointerUp";
    case PointerEventType::Click: return "OnPointerClick";
    case PointerEventType::InitializePotentialDrag: return "OnInitializePotentialDrag";
    case PointerEventType::BeginDrag: return "OnBeginDrag";
    case PointerEventType::Drag: return "OnDrag";
    case PointerEventType::EndDrag: return "OnEndDrag";
    case PointerEventType::Scroll: return "OnScroll";
  }
  return "?";
}

// Gives nullptr for a null, hidden or disabled component, so callers can pass a reference that has
// died. The cast goes sideways, since PointerHandler is a base separate from Component.
PointerHandler* HandlerOf(Component* c, PointerEventType type) {
  if (!c || !c->IsActiveAndEnabled()) return nullptr;
  auto* handler = dynamic_cast<PointerHandler*>(c);
  return handler && handler->HandlesPointer(type) ? handler : nullptr;
}

void Deliver(PointerHandler& h, PointerEventType type, PointerEventData& data) {
  switch (type) {
    case PointerEventType::Down: h.OnPointerDown(data); break;
    case PointerEventType::Up: h.OnPointerUp(data); break;
    case PointerEventType::Click: h.OnPointerClick(data); break;
    case PointerEventType::InitializePotentialDrag: h.OnInitializePotentialDrag(data); break;
    case PointerEventType::BeginDrag: h.OnBeginDrag(data); break;
    case PointerEventType::Drag: h.OnDrag(data); break;
    case PointerEventType::EndDrag: h.OnEndDrag(data); break;
    case PointerEventType::Scroll: h.OnScroll(data); break;
  }
}

}  // namespace

Object* EventSystem::FindHandler(Object* hit, PointerEventType type) {
  for (Object* o = hit; o; o = o->Parent()) {
    // A destroyed object ends the search; its parents are not tried.
    if (!o->IsAlive()) return nullptr;
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
      if (HandlerOf(o->ComponentAt(i), type)) return o;
    }
  }
  return nullptr;
}

bool EventSystem::Send(Object* target, PointerEventType type, PointerEventData& data) {
  if (!target || !target->IsAlive()) return false;
  // Handlers may add or destroy components; the ones there now get the event.
  std::vector<Ref<Component>> components;
  for (size_t i = 0; i < target->ComponentCount(); ++i) components.emplace_back(target->ComponentAt(i));
  bool sent = false;
  for (const auto& ref : components) {
    Component* c = ref.Get();
    // Checked again for each component, because an earlier handler may have destroyed or disabled
    // this one.
    PointerHandler* handler = HandlerOf(c, type);
    if (!handler) continue;
    sent = true;
    c->GetEngine().Guard(c, HookName(type), [&] { Deliver(*handler, type, data); });
  }
  return sent;
}

void EventSystem::Update() {
  // The events are held locally, so those left after a break are dropped, not handled in a later
  // frame.
  auto events = GetEngine().UI().Pointer().TakeFrameEvents();
  for (const auto& event : events) {
    if (!IsActiveAndEnabled()) break;  // a handler switched the dispatch off
    Process(event);
  }
}

void EventSystem::Process(const PointerInput::Event& event) {
  const bool multiTouch = GetEngine().GetDevice().MultiTouchEnabled();
  auto it = pointers_.find(event.pointerId);
  switch (event.kind) {
    case PointerInput::Event::Kind::Press:
      if (it != pointers_.end()) return;  // already down: a repeated press means nothing new
      // Without multi-touch a second pointer is never recorded, so its moves and release are
      // ignored too.
      if (!multiTouch && !pointers_.empty()) return;
      Press(event.pointerId, event.position);
      break;
    case PointerInput::Event::Kind::Move: {
      if (it == pointers_.end()) return;
      // Handlers may switch the dispatch off, which clears the pointers: work on a copy.
      PointerEventData data = it->second;
      GetEngine().UI().LayOut();
      // Stored only while dispatch is on; otherwise this would bring back a pointer that OnDisable
      // has just cleared.
      if (Move(data, event.position)) pointers_[event.pointerId] = data;
      break;
    }
    case PointerInput::Event::Kind::Release:
      if (it == pointers_.end()) return;
      Release(event.pointerId, event.position);
      break;
    case PointerInput::Event::Kind::Scroll: Scroll(event.position, event.scrollDelta); break;
  }
}

void EventSystem::Press(int id, Vec2 position) {
  UiSystem& ui = GetEngine().UI();
  ui.LayOut();
  PointerEventData data;
  data.pointerId = id;
  data.position = data.pressPosition = position;
  data.eligibleForClick = true;
  const Ref<Object> hit = ui.HitTest(position);
  data.pointerEnter = hit;
  data.rawPointerPress = hit;
  // The press goes to the nearest Down handler; with none, to the nearest Click handler, so that
  // the release has an object to match the click against.
  Object* press = FindHandler(hit.Get(), PointerEventType::Down);
  if (press) {
    Send(press, PointerEventType::Down, data);
    if (!IsActiveAndEnabled()) return;
  } else {
    press = FindHandler(hit.Get(), PointerEventType::Click);
  }
  data.pointerPress = press;
  // The drag target is looked up separately and may be a different object: a button inside a
  // draggable parent is pressed while the parent waits for a drag.
  data.pointerDrag = FindHandler(hit.Get(), PointerEventType::Drag);
  if (data.pointerDrag) {
    Send(data.pointerDrag.Get(), PointerEventType::InitializePotentialDrag, data);
    if (!IsActiveAndEnabled()) return;
  }
  // Recorded last, so a press whose handlers disable the dispatch leaves nothing behind. During
  // those handlers IsPointerDown is still false for a new pointer.
  pointers_[id] = data;
}

// Updates the caller's copy of the pointer. An unchanged position sends nothing.
bool EventSystem::Move(PointerEventData& data, Vec2 position) {
  if (position == data.position) return true;
  data.delta = position - data.position;
  data.position = position;
  data.pointerEnter = GetEngine().UI().HitTest(position);
  if (!data.pointerDrag) return true;
  if (!data.dragging) {
    const Vec2 moved = position - data.pressPosition;
    const float threshold = static_cast<float>(dragThreshold);
    // Compares squared lengths to avoid a root. With the default threshold of 10, a move of (6, 7)
    // gives 85 < 100 and waits, while (6, 8) gives 100 and begins the drag.
    if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return true;
    data.dragging = true;
    Send(data.pointerDrag.Get(), PointerEventType::BeginDrag, data);
    if (!IsActiveAndEnabled()) return false;
    // A drag taken by another object is no click on the pressed one.
    if (data.pointerPress != data.pointerDrag) {
      // Up is sent before the press is cleared, since Release would no longer find the object.
      // When one object is both pressed and dragged, it stays eligible for a click.
      Send(data.pointerPress.Get(), PointerEventType::Up, data);
      if (!IsActiveAndEnabled()) return false;
      data.pointerPress = nullptr;
      data.eligibleForClick = false;
    }
  }
  Send(data.pointerDrag.Get(), PointerEventType::Drag, data);
  return IsActiveAndEnabled();
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
  UiSystem& ui = GetEngine().UI();
  ui.LayOut();
  PointerEventData data;
  data.position = data.pressPosition = position;
  data.scrollDelta = delta;
  data.pointerEnter = ui.HitTest(position);
  Send(FindHandler(data.pointerEnter.Get(), PointerEventType::Scroll), PointerEventType::Scroll, data);
}

void EventSystem::Release(int id, Vec2 position) {
  UiSystem& ui = GetEngine().UI();
  auto it = pointers_.find(id);
  PointerEventData data = it->second;
  // Erased before any handler runs: a handler that disables the dispatch clears the map and would
  // invalidate the iterator.
  pointers_.erase(it);
  ui.LayOut();
  // The release position counts as a last move, so it can still begin a drag and thereby cancel
  // the click.
  if (!Move(data, position)) return;
  ui.LayOut();
  const Ref<Object> hit = ui.HitTest(position);
  data.pointerEnter = hit;
  const Ref<Object> press = data.pointerPress;
  if (press) {
    Send(press.Get(), PointerEventType::Up, data);
    if (!IsActiveAndEnabled()) return;
    // The click needs the pressed object to survive its Up handler and to be the nearest Click
    // handler under the release point. Releasing on another child of the same button still clicks
    // it.
    if (data.eligibleForClick && press && FindHandler(hit.Get(), PointerEventType::Click) == press.Get()) {
      Send(press.Get(), PointerEventType::Click, data);
      if (!IsActiveAndEnabled()) return;
    }
  }
  // EndDrag comes after Up and Click, and only if the threshold was passed.
  if (data.dragging) Send(data.pointerDrag.Get(), PointerEventType::EndDrag, data);
}

void EventSystem::Fields(FieldTable& t) { t.Field("dragThreshold", &EventSystem::dragThreshold); }

}  // namespace engine
