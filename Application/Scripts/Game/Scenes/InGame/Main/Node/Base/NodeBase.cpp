/*
 * Looks up an id by cell index and gives 0 for a negative index or one past the end.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/Base/NodeBase.h"

namespace Scripts::Game::Scenes::InGame::Main {

int32_t NodeBase::At(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace Scripts::Game::Scenes::InGame::Main
