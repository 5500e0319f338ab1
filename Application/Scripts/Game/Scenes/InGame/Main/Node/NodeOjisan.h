#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node/Base/NodeBase.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"

namespace Scripts::Game::Scenes::InGame::Main {

// A grid of ojisan: each cell shows the character its id names.
class NodeOjisan final : public NodeBase {
 public:
  explicit NodeOjisan(std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList_);

  const std::vector<int32_t>& IidList() const override { return iidList; }
  void SetIidList(std::vector<int32_t> iidList_) override { iidList = std::move(iidList_); }
  int32_t BigOjisanId(int32_t hitIndex) const override { return At(iidList, hitIndex); }
  std::string GetSerifIn() const override;
  // "" for a cell without an id or an id the catalogue does not list.
  std::string GetNodeImagePath(int32_t index) const override;
  void PlayTap() override;

  // The catalogue; may be none when the content lacks it.
  std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList;

 private:
  std::vector<int32_t> iidList;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
