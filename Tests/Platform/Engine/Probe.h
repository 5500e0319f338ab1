/*
 * Gives the engine tests a component whose hooks can be observed. A Probe builds a line from its
 * label and the hook, and ProbeLog::Add passes it to the timeline of the ProbeLog in that engine's
 * singleton slot. RegisterProbes and ProbeLog::Install prepare an engine for this.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Content/DataAsset.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Tests/Support/Timeline.h"

namespace engine {
class FieldTable;
template <class R>
class RecordTable;
}  // namespace engine

namespace engine_test {

// Where Probes write their hooks; one per engine, found through the singleton slots.
class ProbeLog : public engine::Component {
  ENGINE_COMPONENT(ProbeLog)
 public:
  testing_support::Timeline* timeline = nullptr;

  static void Add(engine::Engine& e, const std::string& event) {
    // With no log installed, or none left during teardown, the line is dropped silently, so Probes
    // work without Install.
    if (auto* log = e.Singletons().Get<ProbeLog>(); log && log->timeline) log->timeline->Add(event);
  }
  static void Install(engine::Engine& e, testing_support::Timeline& timeline) {
    auto* log = e.CreateObject("ProbeLog")->AddComponent<ProbeLog>();
    log->timeline = &timeline;
    e.Singletons().Set(log);
    // Keeps the log when a scene is unloaded; otherwise the slot would read null and later hooks
    // would go unrecorded.
    e.MarkPersistent(&log->Owner());
  }
};

// A plain record held inside a component.
struct Badge {
  engine::Ref<engine::Object> icon;
  int count = 0;
  static void Fields(engine::RecordTable<Badge>& t);
};

// A component with one field of each kind, which logs its hooks as "<label> <Hook>".
class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)
 public:
  std::string label = "probe";
  int value = 0;
  engine::Ref<engine::Object> target;
  engine::Ref<Probe> peer;
  std::vector<engine::Ref<engine::Object>> list;
  std::shared_ptr<engine::DataAsset> data;
  Badge badge;
  bool logUpdates = false;
  std::function<void()> onUpdate;

  static void Fields(engine::FieldTable& t);

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    // Off by default, so that stepping does not fill the log. The line comes before onUpdate and
    // is kept even if that throws.
    if (logUpdates) Log("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) { ProbeLog::Add(GetEngine(), label + " " + hook); }
};

inline void RegisterProbes(engine::Engine& e) {
  e.Components().Register<Probe>();
  e.Components().Register<ProbeLog>();
}

}  // namespace engine_test
