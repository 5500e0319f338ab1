#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeBigObasan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeBigOjisan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeObasan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeOjisan.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/Game/System/Data/ObasanDataList.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"

namespace Scripts::Game::Scenes::InGame {

// The rules and state of the games of one visit of the game screen: every random draw of a
// game (obasan, hit cell, the cast of the cells, the next speech line), the taps, and the
// finish that raises the angry count, releases characters and saves the record.
//
// A record or catalogue that the game itself never writes (no released character the
// catalogue lists, a selected character it does not list) still plays: the cast is the listed
// released characters, else the selected one, else the first of the catalogue.
class GameInfo {
 public:
  GameInfo();
  GameInfo(const GameInfo&) = delete;
  GameInfo& operator=(const GameInfo&) = delete;

  // A new game: obasan draws, hit cell, cell characters; status Start.
  void Init();
  // Fills the cell ids of both grids; Init calls it.
  void LotteryOjisanIdList();

  AppConst::InGameStatus InGameStatus() const { return inGameStatus; }
  void SetGameStatus(AppConst::InGameStatus status) { inGameStatus = status; }
  // A mixed cast of released characters instead of the selected one everywhere.
  bool IsRandSetOjisan() const { return isRandSetOjisan; }
  void SetIsRandSetOjisan(bool value) { isRandSetOjisan = value; }
  int32_t HitIndex() const { return hitIndex; }
  // The grid side for the record's choice, read anew each time.
  int32_t GridSize() const;
  // The analytics label of the cast: "Multi" or "Single".
  std::string_view RandSetOjisanSring() const;
  // The selected character as the visit began, for analytics names.
  const ::Game::System::Data::OjisanData& OjisanData() const { return *ojisanData; }

  // The character shown large at this game's finish; call once per game after Init.
  const ::Game::System::Data::HumanBase& GetHumanBase();
  void PlayTap();
  void Finish();
  // The next line of the visit's deck: no line comes twice before every line has come once.
  // "" when the language has no lines.
  std::string GetSerif();

  std::string GetSerifIn() const { return nodeBase->GetSerifIn(); }
  std::string GetSerifEntry() const { return nodeBigBase->GetSerifEntry(); }
  std::string GetNodeImagePath(int32_t index) const { return nodeBase->GetNodeImagePath(index); }
  std::string GetPathImageAngry(int32_t index) const { return nodeBigBase->GetPathImageAngry(index); }
  void SetAudioClipList() { nodeBigBase->SetAudioClipList(hitType()); }
  std::string GetAudioClipName() const { return nodeBigBase->GetAudioClipName(); }

 private:
  static const Cache::Local::User& user();

  AppConst::HitType hitType() const;
  void LotteryObasan();
  void LotteryHitOjisan();
  void RandSetOjisan(std::vector<int32_t>& iidList, const std::vector<int32_t>& cast);
  // Never empty; see the class comment.
  std::vector<int32_t> castList() const;
  int32_t selectedOjisanId(const std::vector<int32_t>& cast) const;
  bool listed(int32_t id) const;
  // The finish's steps on the record; SaveUser runs them as one change and saves the record whole,
  // whether or not anything was unlocked.
  void AddUserAngryCount(Cache::Local::User& record);
  void ReleseOjisan(Cache::Local::User& record);
  void SaveUser();

  int32_t tapCount = 0;
  AppConst::InGameStatus inGameStatus = AppConst::InGameStatus::None;
  bool isRandSetOjisan = false;
  int32_t hitIndex = 0;
  bool isBigObasan = false;
  bool isObasan = false;
  std::vector<std::string> selifs;
  std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList;
  std::shared_ptr<const ::Game::System::Data::ObasanDataList> obasanDataList;
  std::shared_ptr<const ::Game::System::Data::OjisanData> ojisanData;
  std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData;
  std::unique_ptr<Main::NodeObasan> nodeObasan;
  std::unique_ptr<Main::NodeOjisan> nodeOjisan;
  std::unique_ptr<Main::NodeBigObasan> nodeBigObasan;
  std::unique_ptr<Main::NodeBigOjisan> nodeBigOjisan;
  // The pair serving the current game; the ojisan pair until the first Init.
  Main::NodeBase* nodeBase = nullptr;
  Main::NodeBigBase* nodeBigBase = nullptr;
};

}  // namespace Scripts::Game::Scenes::InGame
