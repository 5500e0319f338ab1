#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Objects/Routine.h"
#include "Platform/Engine/Objects/Tracked.h"

namespace engine {

class Engine;
class Object;

// Gives a component class its registered name. Use inside the class body.
#define ENGINE_COMPONENT(Class)                                      \
 public:                                                             \
  static constexpr std::string_view kTypeName = #Class;              \
  std::string_view TypeName() const override { return kTypeName; }   \
                                                                     \
 private:

// Base of every behaviour attached to an object. The hooks run on the main loop:
// Awake when added (or on the object's first activation), OnEnable/OnDisable as the component
// and its object switch, Start before the first Update, OnDestroy when destroyed.
class Component : public Tracked {
 public:
  ~Component() override;

  Object& Owner() const { return *object_; }
  Engine& GetEngine() const;
  virtual std::string_view TypeName() const { return "Component"; }

  bool Enabled() const { return enabled_; }
  // A disabled component gets no updates; its object stays shown and its routines go on.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs the routine's first step inside this call. The routine belongs to this component (and
  // to the component whose member it is, see Routine): hiding or destroying either ends it
  // silently. On a hidden object nothing starts.
  RoutineRef StartRoutine(Routine routine);
  void StopRoutine(const RoutineRef& routine);
  void StopAllRoutines();
  size_t RoutineCount() const { return routines_.size(); }

 protected:
  Component() = default;

  // A field that changes how the object is drawn or laid out changed (Object::MarkChanged).
  void MarkChanged() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Lower runs first within the update phase; the UI event dispatch uses it.
  virtual int ExecutionOrder() const { return 0; }

 private:
  friend class Engine;
  friend class Object;
  friend class Scheduler;
  friend class TemplateBuilder;
  friend class ObjectCloner;

  void EndRoutines();

  Object* object_ = nullptr;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
  bool pendingDestroy_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
