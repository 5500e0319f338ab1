#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node/Base/NodeBigBase.h"
#include "Application/Scripts/Game/System/Data/ObasanData.h"

namespace Scripts::Game::Scenes::InGame::Main {

// A large obasan: the one drawn for the game, with one list of voices for every moment.
class NodeBigObasan final : public NodeBigBase {
 public:
  // Without an obasan (the content has none) an empty record stands in: id 0, no faces, no voices.
  explicit NodeBigObasan(std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData_);

  // The obasan, whatever the id.
  const ::Game::System::Data::HumanBase& GetHumanBase(int32_t id) override;
  std::string GetSerifEntry() const override;
  // Her own list; the moment of the hit does not matter.
  void SetAudioClipList(AppConst::HitType hitType) override;
  std::string GetAudioClipName() const override;
  std::string GetPathImageAngry(int32_t index) const override;

  const ::Game::System::Data::ObasanData& obasanData() const { return *m_obasanData; }
  void SetObasanData(std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData_);

 private:
  std::shared_ptr<const ::Game::System::Data::ObasanData> m_obasanData;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
