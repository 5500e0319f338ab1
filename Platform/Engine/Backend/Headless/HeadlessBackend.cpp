/*
 * Feeds the scripted steps to the UI's pointer in the order they were queued. Taps on objects are
 * turned into screen points here, so they follow where the object is now.
 */
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

void HeadlessBackend::PollInput(Engine& engine) {
  // Emptying the queue before the loop leaves any step added meanwhile for the next frame.
  auto script = std::move(script_);
  script_.clear();
  PointerInput& pointer = engine.UI().Pointer();
  for (const Step& step : script) {
    switch (step.kind) {
      case Kind::Press: pointer.Press(step.position, step.pointerId); break;
      case Kind::Move: pointer.Move(step.position, step.pointerId); break;
      case Kind::Release: pointer.Release(step.position, step.pointerId); break;
      case Kind::Scroll: pointer.Scroll(step.position, step.notches); break;
      case Kind::TapObject: {
        Object* target = engine.FindByPath(step.path);
        Vec2 at;
        // A failed lookup skips this step alone; the later ones still run.
        if (!target || !engine.UI().ScreenPointOf(*target, at)) {
          Log::Error("scripted tap: no shown object at \"" + step.path + "\"");
          break;
        }
        pointer.Tap(at, step.pointerId);
        break;
      }
    }
  }
}

}  // namespace engine
