/*
 * Holds the rules of a game apart from the screen: it draws who appears and where the hit cell
 * lies, counts taps, hands out speech lines and writes the result to the saved record. Init makes
 * the draws in a fixed order, since the cell ids depend on whether an obasan won the grid. The
 * draws settle two node pointers, one for the grid and one for the large figure, and later
 * requests for images, lines and voices go through them. PlayTap has to count the hitting tap
 * before the voice is chosen.
 */
#include "Application/Scripts/Game/Scenes/InGame/GameInfo.h"

#include <algorithm>
#include <stdexcept>

#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/Data/OjisanRelease.h"
#include "Application/Scripts/System/Extension/ListExtensions.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"

namespace Scripts::Game::Scenes::InGame {

using ::Game::System::Data::ObasanDataList;
using ::Game::System::Data::OjisanDataList;

namespace {

engine::Random& Rand() { return engine::Engine::Current().GetDevice().Rand(); }

// An integer draw from [0, n).
int32_t Draw(size_t n) { return Rand().Range(0, static_cast<int>(n)); }

}  // namespace

const Cache::Local::User& GameInfo::user() {
  auto* cache = AppCacheManager::Required();
  // The result is a reference, so there is no value to fall back on when the cache is absent. Both
  // the grid side and the cast are read through here.
  if (!cache) throw std::logic_error("the game needs the record cache");
  return cache->User();
}

GameInfo::GameInfo() {
  ojisanDataList = AppResourceManager::LoadAsset<OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
  obasanDataList = AppResourceManager::LoadAsset<ObasanDataList>(AppConst::Path::ScriptableObject::ObasanDataList);
  // castList and selectedOjisanId look ids up in ojisanDataList, so that list has to be loaded
  // before this line.
  const int32_t selected = selectedOjisanId(castList());
  ojisanData = ojisanDataList ? ojisanDataList->Get(selected) : nullptr;
  // OjisanData() dereferences this pointer without a check, so a default character takes the place
  // of a failed lookup.
  if (!ojisanData) ojisanData = std::make_shared<const ::Game::System::Data::OjisanData>();
  const auto obasan = obasanDataList ? obasanDataList->Get() : nullptr;
  nodeObasan = std::make_unique<Main::NodeObasan>(obasan);
  nodeBigObasan = std::make_unique<Main::NodeBigObasan>(obasan);
  nodeOjisan = std::make_unique<Main::NodeOjisan>(ojisanDataList);
  nodeBigOjisan = std::make_unique<Main::NodeBigOjisan>(ojisanDataList, ojisanData);
  nodeBase = nodeOjisan.get();
  nodeBigBase = nodeBigOjisan.get();
}

// SelectedRow is an index into GridSizes, not a side length. A negative or too large index gives
// the default side.
int32_t GameInfo::GridSize() const {
  const int32_t row = user().SelectedRow;
  if (row < 0 || static_cast<size_t>(row) >= AppConst::GridSizes.size()) return AppConst::Int::DefaultGridSize;
  return AppConst::GridSizes[static_cast<size_t>(row)];
}

std::string_view GameInfo::RandSetOjisanSring() const {
  return isRandSetOjisan ? AppConst::FireBaseString::Multi : AppConst::FireBaseString::Single;
}

// LotteryObasan has to come before LotteryOjisanIdList, which reads isObasan to choose the ids.
// The deck of speech lines is not reset, so it runs on from one game to the next.
void GameInfo::Init() {
  tapCount = 0;
  inGameStatus = AppConst::InGameStatus::Start;
  LotteryObasan();
  LotteryHitOjisan();
  LotteryOjisanIdList();
}

// Two chained draws: the second is made only if the first wins, so an obasan grid always comes
// with a big obasan. With weights of 10 and 5, say, the big one comes in 1 game of 10 and the grid
// in 1 of 50.
void GameInfo::LotteryObasan() {
  obasanData = obasanDataList ? obasanDataList->Get() : nullptr;
  nodeBigObasan->SetObasanData(obasanData);
  nodeObasan->SetObasanData(obasanData);
  // The weights are odds of one in n: the draw is compared with 1, not 0.
  const int32_t a = Draw(AppConst::Int::WeightBigObasan);
  // Both flags and both pointers are set before the early returns, so a game without an obasan
  // does not keep the choice of the game before.
  isObasan = false;
  isBigObasan = a == 1;
  nodeBase = nodeOjisan.get();
  nodeBigBase = isBigObasan ? static_cast<Main::NodeBigBase*>(nodeBigObasan.get()) : nodeBigOjisan.get();
  if (!isBigObasan) return;
  auto* firebase = AppFirebaseManager::Instance();
  if (firebase) firebase->LogEventEntryObasan(AppConst::FireBaseString::ObasanBig);
  const int32_t b = Draw(AppConst::Int::WeightObasan);
  isObasan = b == 1;
  if (!isObasan) return;
  nodeBase = nodeObasan.get();
  if (firebase) firebase->LogEventEntryObasan(AppConst::FireBaseString::ObasanGrid);
}

void GameInfo::LotteryHitOjisan() {
  const int32_t g = GridSize();
  // A grid of side 3 has cells 0 to 8, and the draw can give each of them.
  hitIndex = Draw(static_cast<size_t>(g * g));
}

// Both lists get one id per cell. When the obasan holds the grid, the ojisan list keeps its random
// ids; otherwise the obasan list stays at zeros.
void GameInfo::LotteryOjisanIdList() {
  const int32_t g = GridSize();
  const size_t count = static_cast<size_t>(g * g);
  const std::vector<int32_t> cast = castList();
  std::vector<int32_t> ojisan(count);
  std::vector<int32_t> obasan(count);
  // Drawn in every mode, even where they are overwritten, so that later draws line up alike.
  for (auto& id : ojisan) id = cast[static_cast<size_t>(Draw(cast.size()))];
  if (isObasan) {
    std::fill(obasan.begin(), obasan.end(), nodeObasan->obasanData().id);
  } else if (isRandSetOjisan) {
    RandSetOjisan(ojisan, cast);
  } else {
    std::fill(ojisan.begin(), ojisan.end(), selectedOjisanId(cast));
  }
  nodeOjisan->SetIidList(std::move(ojisan));
  nodeObasan->SetIidList(std::move(obasan));
}

void GameInfo::RandSetOjisan(std::vector<int32_t>& iidList, const std::vector<int32_t>& cast) {
  // Any draw but 0 gives each cell its own random character. A 0, one chance in WeightAlignment,
  // lines the characters up instead.
  if (Draw(AppConst::Int::WeightAlignment) != 0) {
    for (auto& id : iidList) id = cast[static_cast<size_t>(Draw(cast.size()))];
    return;
  }
  // One character per line: blocks of the shuffled cast until there are G, so a line repeats
  // only when there are fewer characters than lines. The cast is never empty, so this ends.
  const size_t g = static_cast<size_t>(GridSize());
  std::vector<int32_t> lines;
  while (lines.size() < g) {
    const std::vector<int32_t> shuffled = ListExtensions::OrderByNewGuid(cast, Rand());
    // The last block is cut to fit: with 2 characters and 3 lines, the first block fills two lines
    // and the second gives one more.
    const size_t take = std::min(g - lines.size(), shuffled.size());
    lines.insert(lines.end(), shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(take));
  }
  const bool byColumn = Draw(AppConst::Int::WeightAlignmentRow) == 1;
  for (size_t i = 0; i < iidList.size(); ++i) iidList[i] = lines[byColumn ? i % g : i / g];
}

bool GameInfo::listed(int32_t id) const { return ojisanDataList && ojisanDataList->Get(id); }

// The record's order and any duplicates are kept, so an id released twice is twice as likely to be
// drawn.
std::vector<int32_t> GameInfo::castList() const {
  const Cache::Local::User& record = user();
  std::vector<int32_t> cast;
  for (int32_t id : record.ReleaseOjisanList.value_or(std::vector<int32_t>{})) {
    if (listed(id)) cast.push_back(id);
  }
  if (!cast.empty()) return cast;
  if (listed(record.SelectedOjisan)) {
    cast.push_back(record.SelectedOjisan);
  } else if (ojisanDataList && !ojisanDataList->OjisanDatas().empty()) {
    cast.push_back(ojisanDataList->OjisanDatas().front()->id);
  } else {
    // Even an id that cannot be looked up is kept here, because callers use front() and draw from
    // the cast without checking for an empty one.
    cast.push_back(record.SelectedOjisan);
  }
  engine::Log::Warning("the record releases no listed character; the game casts character " + std::to_string(cast.front()));
  return cast;
}

// Needs a non-empty cast, as castList gives, since an unlisted selection falls back to its first
// entry.
int32_t GameInfo::selectedOjisanId(const std::vector<int32_t>& cast) const {
  const int32_t selected = user().SelectedOjisan;
  return listed(selected) ? selected : cast.front();
}

// First is tested before Last, so on a grid of side 1 the single tap counts as First. On a side of
// 3, Last means the ninth tap.
AppConst::HitType GameInfo::hitType() const {
  const int32_t g = GridSize();
  if (tapCount == 1) return AppConst::HitType::First;
  if (tapCount == g * g) return AppConst::HitType::Last;
  return AppConst::HitType::Normal;
}

const ::Game::System::Data::HumanBase& GameInfo::GetHumanBase() {
  // The grid node gives the id behind the hit cell and the big node turns it into the large
  // figure. The two can be of different kinds: a big obasan over an ojisan grid is asked with an
  // ojisan's id.
  return nodeBigBase->GetHumanBase(nodeBase->BigOjisanId(hitIndex));
}

void GameInfo::PlayTap() {
  ++tapCount;
  nodeBase->PlayTap();
}

std::string GameInfo::GetSerif() {
  // The deck is shuffled again only once it has run out. Without the localize manager it stays
  // empty and the caller gets an empty line.
  if (selifs.empty()) {
    if (const auto* localize = AppLocalizeManager::Required()) {
      selifs = ListExtensions::OrderByNewGuid(localize->SerifDataList()->serif, Rand());
    }
  }
  if (selifs.empty()) return {};
  std::string line = std::move(selifs.front());
  selifs.erase(selifs.begin());
  return line;
}

void GameInfo::Finish() {
  inGameStatus = AppConst::InGameStatus::Finish;
  SaveUser();
}

void GameInfo::AddUserAngryCount(Cache::Local::User& record) {
  record.AddAngryCount();
  if (auto* firebase = AppFirebaseManager::Instance()) firebase->LogEventUserAngryCount(record.AngryCount);
}

void GameInfo::ReleseOjisan(Cache::Local::User& record) {
  if (!ojisanDataList) return;
  // ByCount runs before the analytics check, so it does not depend on Firebase being there. The
  // ids it returns are looked up below without a null check, so each has to be in this same list.
  const std::vector<int32_t> ids = ::Game::System::Data::OjisanRelease::ByCount(record, *ojisanDataList);
  auto* firebase = AppFirebaseManager::Instance();
  if (!firebase) return;
  for (int32_t id : ids) firebase->LogEventOpenOjisan(ojisanDataList->Get(id)->Name(AppConst::Language::Japanese));
}

void GameInfo::SaveUser() {
  if (auto* cache = AppCacheManager::Required()) {
    cache->Update([this](Cache::Local::User& record) {
      // The count is raised first, so ByCount works on a record that already includes this game.
      AddUserAngryCount(record);
      ReleseOjisan(record);
    });
  }
}

}  // namespace Scripts::Game::Scenes::InGame
