#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node/Base/NodeBigBase.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"

namespace Scripts::Game::Scenes::InGame::Main {

// A large ojisan: the character of the hit cell, once GetHumanBase has named him; until then
// the one given at construction.
class NodeBigOjisan final : public NodeBigBase {
 public:
  // Without a character (none given) an empty record stands in: id 0, no faces, no voices.
  NodeBigOjisan(std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList_,
                std::shared_ptr<const ::Game::System::Data::OjisanData> ojisanData_);

  // Makes the character with the id the current one; an id the catalogue does not list keeps
  // the current one.
  const ::Game::System::Data::HumanBase& GetHumanBase(int32_t id) override;
  std::string GetSerifEntry() const override;
  // A new list: the voices for the moment (First, Last, else Normal), then the common ones.
  void SetAudioClipList(AppConst::HitType hitType) override;
  std::string GetAudioClipName() const override;
  std::string GetPathImageAngry(int32_t index) const override;

  const ::Game::System::Data::OjisanData& ojisanData() const { return *m_ojisanData; }

 private:
  std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList;
  std::shared_ptr<const ::Game::System::Data::OjisanData> m_ojisanData;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
