/*
 * Keeps the grid's cells and fans each request out to the live ones, skipping cells that are gone.
 * SetChild adds a cell and starts its endless Shake routine; MoveIn enables cells as their entries
 * end, and MoveOut leaves the enabled check to each Node. The enabled state of each cell's button
 * is the shared state: EnabledCount reads it, and Shake uses that count to thin out its shakes.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlNodes.h"

#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Math/Random.h"

namespace Scripts::Game::Scenes::InGame::Main {

// The cell joins nodes before its routine starts, so the routine's first count can already include
// it.
void CtrlNodes::SetChild(Node* node) {
  if (!node) return;
  ObjectTreeExtensions::SetChild(&Owner(), &node->Owner());
  nodes.emplace_back(node);
  StartRoutine(Shake(this, node));
}

// On a cell without an animation driver the callback runs at once, inside this loop, so callback_
// must not add cells to the grid. The lambda holds a Ref because the cell may be gone when its
// entry ends; callback_ still runs then.
void CtrlNodes::MoveIn(Callback callback_) {
  for (const auto& ref : nodes) {
    Node* node = ref.Get();
    if (!node) continue;
    engine::Ref<Node> cell = node;
    node->MoveIn([callback_, cell] {
      if (callback_) callback_();
      if (Node* n = cell.Get()) n->ButtonOjisan().Enable(true);
    });
  }
}

// Disabled cells drop the callback: of 9 cells with 2 disabled, 7 take it. A caller that counts
// calls must count the enabled cells first.
void CtrlNodes::MoveOut(Callback callback_) {
  for (const auto& ref : nodes) {
    if (Node* node = ref.Get()) node->MoveOut(callback_);
  }
}

void CtrlNodes::EnableButtonOjisans(bool flag) {
  for (const auto& ref : nodes) {
    if (Node* node = ref.Get()) node->ButtonOjisan().Enable(flag);
  }
}

void CtrlNodes::EnableButtonOjisan(Node* node, bool flag) {
  if (node) node->ButtonOjisan().Enable(flag);
}

int32_t CtrlNodes::EnabledCount() const {
  int32_t count = 0;
  for (const auto& ref : nodes) {
    if (Node* node = ref.Get(); node && node->ButtonOjisan().IsEnable()) ++count;
  }
  return count;
}

// A wait averages 1.5 s, so 4 enabled cells wake 4 times in that time and each shakes one time in
// 4: about one shake per 1.5 s, the same as for a single cell.
engine::Routine CtrlNodes::Shake(engine::Ref<CtrlNodes> self, engine::Ref<Node> node) {
  for (;;) {
    CtrlNodes* grid = self.Get();
    if (!grid) co_return;
    const int32_t count = grid->EnabledCount();
    engine::Random& random = grid->GetEngine().GetDevice().Rand();
    co_await engine::WaitSeconds{random.Range(0.0f, 3.0f)};
    // Both objects may have gone during the wait, so they are checked again before the cell or the
    // engine's random source is used.
    Node* cell = node.Get();
    if (!cell || !self) co_return;
    if (!cell->ButtonOjisan().IsEnable() || random.Range(0, count) != 0) continue;
    switch (random.Range(0, 3)) {
      case 1: cell->ShakeHorizontal(nullptr); break;
      case 2: cell->ShakeVertical(nullptr); break;
      default: cell->Shake(nullptr); break;
    }
  }
}

void CtrlNodes::Fields(engine::FieldTable& t) { t.Field("cellLayout", &CtrlNodes::cellLayout); }

}  // namespace Scripts::Game::Scenes::InGame::Main
