/*
 * Draws a random voice and looks up list entries for the large character variants, which must fill
 * Voices before a draw gives anything.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/Base/NodeBigBase.h"

#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"

namespace Scripts::Game::Scenes::InGame::Main {

std::string NodeBigBase::DrawVoice(std::string_view format, int32_t id) const {
  if (!Voices || Voices->empty()) return {};
  const int n = static_cast<int>(Voices->size());
  // The index relies on Range leaving out its upper bound: with 3 voices k is 0, 1 or 2.
  const int k = engine::Engine::Current().GetDevice().Rand().Range(0, n);
  return AppSoundVoice::Clip::Fill(format, id, (*Voices)[static_cast<size_t>(k)]);
}

// The result points into the list and is good only while that list lives unchanged.
const std::string* NodeBigBase::At(const std::vector<std::string>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace Scripts::Game::Scenes::InGame::Main
