/*
 * Keeps a listener list per event type, created by the first AddListener for that type; Run finds
 * the list for a delivered event and invokes it.
 */
#include "Platform/Engine/UI/EventTrigger.h"

namespace engine {

EventTrigger::ListenerId EventTrigger::AddListener(PointerEventType type, Listener listener) {
  return entries_[type].AddListener(std::move(listener));
}

bool EventTrigger::RemoveListener(PointerEventType type, ListenerId id) {
  // Uses find, since indexing would add an empty entry for a type nobody listens to.
  auto it = entries_.find(type);
  return it != entries_.end() && it->second.RemoveListener(id);
}

void EventTrigger::RemoveAllListeners() { entries_.clear(); }

size_t EventTrigger::ListenerCount(PointerEventType type) const {
  auto it = entries_.find(type);
  return it == entries_.end() ? 0 : it->second.ListenerCount();
}

void EventTrigger::Run(PointerEventType type, const char* hook, const PointerEventData& e) {
  auto it = entries_.find(type);
  if (it == entries_.end()) return;
  auto event = it->second;  // a listener may remove every entry while this runs
  event.Invoke(*this, hook, e);
}

}  // namespace engine
