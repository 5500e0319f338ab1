#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/Data/HumanBase.h"

namespace Scripts::Game::Scenes::InGame::Main {

// The large angry character of a finish: who he or she is, the entry line, the angry faces
// and the voices for the moment of the hit. One variant for an ojisan, one for an obasan.
class NodeBigBase {
 public:
  virtual ~NodeBigBase() = default;

  // The record shown large for the hit cell's id.
  virtual const ::Game::System::Data::HumanBase& GetHumanBase(int32_t id) = 0;
  virtual std::string GetSerifEntry() const = 0;
  // Chooses the voices of this finish.
  virtual void SetAudioClipList(AppConst::HitType hitType) = 0;
  // A voice drawn from them, below "Audio/"; "" when there is none to draw.
  virtual std::string GetAudioClipName() const = 0;
  // The sprite path of angry face i; "" outside the character's faces.
  virtual std::string GetPathImageAngry(int32_t index) const = 0;

 protected:
  NodeBigBase() = default;
  NodeBigBase(const NodeBigBase&) = delete;
  NodeBigBase& operator=(const NodeBigBase&) = delete;

  // One of Voices at a draw from the engine's random source, filled into the voice format with
  // the id; "" when Voices is none or empty.
  std::string DrawVoice(std::string_view format, int32_t id) const;
  // The file name at i, or none outside the list.
  static const std::string* At(const std::vector<std::string>& list, int32_t index);

  // The voice file names of the current finish; none until the first SetAudioClipList.
  std::shared_ptr<const std::vector<std::string>> Voices;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
