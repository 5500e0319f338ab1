#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Game::Scenes::InGame::Main {

// What the grid shows in one game: the character of every cell, its image, the opening line
// and the tap sound. One variant per kind of cast; the game picks one per game.
class NodeBase {
 public:
  virtual ~NodeBase() = default;

  // The character id of every cell, index = cell index.
  virtual const std::vector<int32_t>& IidList() const = 0;
  virtual void SetIidList(std::vector<int32_t> iidList) = 0;
  // The id in the hit cell; 0 for a cell the list does not have.
  virtual int32_t BigOjisanId(int32_t hitIndex) const = 0;
  virtual std::string GetSerifIn() const = 0;
  // The sprite path of the cell; "" when there is nothing to show.
  virtual std::string GetNodeImagePath(int32_t index) const = 0;
  virtual void PlayTap() = 0;

 protected:
  NodeBase() = default;
  NodeBase(const NodeBase&) = delete;
  NodeBase& operator=(const NodeBase&) = delete;

  // The element, or 0 outside the list.
  static int32_t At(const std::vector<int32_t>& list, int32_t index);
};

}  // namespace Scripts::Game::Scenes::InGame::Main
