#pragma once

#include <functional>
#include <vector>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::Main {

// The grid: its layout and its cells in creation order, cell i being the game's cell i. Each
// cell has a shake routine of its own for as long as the grid lives.
class CtrlNodes : public engine::Component {
  ENGINE_COMPONENT(CtrlNodes)

 public:
  using Callback = std::function<void()>;

  static void Fields(engine::FieldTable& t);

  engine::GridLayoutGroup* CellLayout() const { return cellLayout.Get(); }
  const std::vector<engine::Ref<Node>>& Nodes() const { return nodes; }

  // The cell goes under the grid as its last cell and starts shaking now and then.
  void SetChild(Node* node);
  // Every cell plays "In" and is enabled at the end of its own; callback_ runs once per cell,
  // just before that cell is enabled.
  void MoveIn(Callback callback_);
  // Every enabled cell leaves (Node::MoveOut).
  void MoveOut(Callback callback_);
  void EnableButtonOjisans(bool flag);
  void EnableButtonOjisan(Node* node, bool flag);

 private:
  // One wake at a random time up to 3 s: an enabled cell shakes with a chance of one in the
  // number of cells enabled when the wait began, so the grid shakes about as often whatever
  // is left of it.
  static engine::Routine Shake(engine::Ref<CtrlNodes> self, engine::Ref<Node> node);
  int32_t EnabledCount() const;

  engine::Ref<engine::GridLayoutGroup> cellLayout;
  std::vector<engine::Ref<Node>> nodes;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
