#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node/Base/NodeBase.h"
#include "Application/Scripts/Game/System/Data/ObasanData.h"

namespace Scripts::Game::Scenes::InGame::Main {

// A grid that is all one obasan: every cell shows her, whatever its index.
class NodeObasan final : public NodeBase {
 public:
  // Without an obasan (the content has none) an empty record stands in: id 0, no image.
  explicit NodeObasan(std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData_);

  const std::vector<int32_t>& IidList() const override { return iidList; }
  void SetIidList(std::vector<int32_t> iidList_) override { iidList = std::move(iidList_); }
  int32_t BigOjisanId(int32_t hitIndex) const override { return At(iidList, hitIndex); }
  std::string GetSerifIn() const override;
  std::string GetNodeImagePath(int32_t index) const override;
  void PlayTap() override;

  const ::Game::System::Data::ObasanData& obasanData() const { return *m_obasanData; }
  void SetObasanData(std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData_);

 private:
  std::shared_ptr<const ::Game::System::Data::ObasanData> m_obasanData;
  std::vector<int32_t> iidList;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
