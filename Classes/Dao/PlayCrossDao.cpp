/*
 * Records stage progress in one table, where a row means the stage is open and its `starCount`
 * whether it was won, and answers questions about it. A win enters at `openCross`, which takes the
 * stage in play and adds rows through `openStage`. The lookups run their statements through
 * `query` and `first`, and this class keeps no progress of its own between calls. The map methods
 * combine those lookups with the stage in play. The latest stage is the row with the highest id,
 * so rows have to be inserted in the order in which stages open.
 */
#include "Dao/PlayCrossDao.h"

#include <cstdint>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/StageInPlay.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kStageCodeBase = 100000;
constexpr int kPvpChapter = 100;
constexpr int kMapCrossTypeLimit = 100;
constexpr int kNormalModel = 0;
constexpr int kHellModel = 1;
constexpr int kBestGrade = 5;
constexpr std::size_t kMessageBuffer = 256;

constexpr const char* kByStage =
    "SELECT * FROM PlayerCross WHERE bcrossId = ? AND mcrossId = ? AND scrossId = ?";
// The newest id decides, not the highest chapter. The bound also admits ids such as 0, 100 or
// 1000, so a row for one of those would pass as the furthest progress; `openCross` therefore adds
// none.
constexpr const char* kLatestNormal =
    "SELECT * FROM PlayerCross WHERE bcrossId < 2001 ORDER BY id DESC LIMIT 1";
// Sorting by chapter and not by row id keeps chapter 2001, when `checkInfernalOpen` adds it late,
// from outranking a higher hell chapter that is already open.
constexpr const char* kHighestHell =
    "SELECT * FROM PlayerCross WHERE bcrossId > 2000 ORDER BY bcrossId DESC LIMIT 1";
constexpr const char* kHighestHellStage =
    "SELECT * FROM PlayerCross WHERE bcrossId > 2000 AND bcrossId = ? ORDER BY mcrossId DESC "
    "LIMIT 1";
constexpr const char* kHighestStage =
    "SELECT * FROM PlayerCross WHERE bcrossId = ? ORDER BY mcrossId DESC LIMIT 1";

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// Whether the map focus follows the stage in play: a stage before its chapter's last, of a
// kind shown on the map.
[[nodiscard]] bool focusesOnStageInPlay() {
  CrossInfo* stage = StageInPlay::current().crossInfo();
  // Stages 1 to 4 pass. After a chapter's stage 5 the map falls back to the furthest row, which is
  // where a newly opened chapter appears.
  return stage && stage->getMcrossId() < PlayCrossDao::kLastStage &&
         stage->getCrossType() < kMapCrossTypeLimit;
}

}  // namespace

PlayCrossDao* PlayCrossDao::getInstance() {
  static PlayCrossDao* instance = new PlayCrossDao();
  return instance;
}

bool PlayCrossDao::isNormalChapter(int b) {
  return b >= 1 && b <= kLastChapter;
}

bool PlayCrossDao::isHellChapter(int b) {
  // With the offset taken off, 2001 to 2010 pass, while 2000 and 2011 do not.
  return isNormalChapter(b - kHellOffset);
}

ModelArray PlayCrossDao::query(const char* sql, std::initializer_list<int> values) {
  std::vector<SqlValue> bound;
  for (int value : values) bound.emplace_back(std::int64_t{value});
  return database()->findByPropetries(PlayerCross::CLAZZ, sql, bound, false);
}

PlayerCross* PlayCrossDao::first(const char* sql, std::initializer_list<int> values) {
  const ModelArray rows = query(sql, values);
  return rows.empty() ? nullptr : static_cast<PlayerCross*>(rows.at(0));
}

PlayerCross* PlayCrossDao::latestNormalRow() {
  return first(kLatestNormal, {});
}

PlayerCross* PlayCrossDao::highestHellRow() {
  return first(kHighestHell, {});
}

// Progress writes -------------------------------------------------------------------------

void PlayCrossDao::openCross() {
  CrossInfo* stage = StageInPlay::current().crossInfo();
  if (!stage)
    return;
  const int b = stage->getBcrossId();
  const int m = stage->getMcrossId();
  // Stage 3-4 gives 100000 + 304 = 100304. A hell id already carries its 2000, so 2003-4 gives
  // 200304 without the base, and the two ranges stay apart.
  const int code = b < kHellOffset + 1 ? kStageCodeBase + b * 100 + m : b * 100 + m;
  // The report comes before the chapter test below, so wins outside the world map reach the
  // achievements as well.
  PlayerAchievementDao::getInstance()->checkAchievement(code, true);
  // Only the chapters of the world map have a next stage; a PVP fight, a VIP boss or the
  // tutorial must not leave rows that would count as progress.
  if (!isNormalChapter(b) && !isHellChapter(b))
    return;
  if (m < kLastStage) {
    // False also for a stage open already; a failed insert is logged and made again at the
    // next win of this stage.
    static_cast<void>(openStage(b, m + 1, 1));
    return;
  }
  // A hell chapter's last stage opens nothing further, because each hell chapter is opened from
  // its normal one.
  if (StageInPlay::current().gameModel() == kNormalModel && isNormalChapter(b))
    openNextChapter(b);
}

void PlayCrossDao::openNextChapter(int b) {
  // `openStage` answers false for a stage that is open already, so a repeated win of stage 5 ends
  // here, or for chapter 10 at the next test, and the message is not shown again. Chapter 10 has
  // no successor and opens only hell chapter 2010.
  if (b < kLastChapter && !openStage(b + 1, 1, 1))
    return;
  if (!openStage(b + kHellOffset, 1, 1))
    return;
  const std::string text =
      DictionaryDao::getInstance()->findInfoStringValue("OPEN_INFERNAL_SUCCESS");
  MessagePresenter::show(ConfigFormat::format(text, kMessageBuffer, b));
}

bool PlayCrossDao::openStage(int b, int m, int s) {
  // A second row for the same stage would have a newer id and so become the latest stage for
  // `latestNormalRow`.
  if (crossIsOpen(b, m, s))
    return false;
  const engine::RefPtr<PlayerCross> row = engine::makeRef<PlayerCross>();
  // The id is only a placeholder: the auto-increment save numbers the row, and "latest" is read
  // from those growing numbers.
  row->setId(-1);
  row->setBcrossId(b);
  row->setMcrossId(m);
  row->setScrossId(s);
  row->setStarCount(0);
  row->setIsShare(0);
  const bool saved = database()->saveByAutoIncrement(row.get(), true);
  if (!saved)
    LOG_ERROR("stage %d-%d-%d is not saved as open", b, m, s);
  return saved;
}

bool PlayCrossDao::savePlayerCrosss(PlayerCross* row) {
  return database()->saveOrUpdate(row, true, true);
}

void PlayCrossDao::checkInfernalOpen() {
  // Chapter 2001 also opens through `openNextChapter` when stage 1-5 is won. This second route
  // serves a save that has won 5-5 and still has no row of that chapter.
  const bool fiveFiveWon =
      !query("SELECT * FROM PlayerCross WHERE bcrossId = 5 AND mcrossId = 5 AND starCount > 0", {})
           .empty();
  // A failed insert is logged; the check runs again at the next win.
  if (fiveFiveWon && query(kHighestHellStage, {kHellOffset + 1}).empty())
    static_cast<void>(openStage(kHellOffset + 1, 1, 1));
}

// Progress lookups -------------------------------------------------------------------------

PlayerCross* PlayCrossDao::findByB_M_S(int b, int m, int s) {
  return first(kByStage, {b, m, s});
}

bool PlayCrossDao::crossIsOpen(int b, int m, int s) {
  return findByB_M_S(b, m, s) != nullptr;
}

ModelArray PlayCrossDao::findMaxMCross(int b) {
  return query(kHighestStage, {b});
}

int PlayCrossDao::findMaxMCrossNum(int b) {
  PlayerCross* row = first(kHighestStage, {b});
  // Stages count from 1, which leaves 0 free to mean that there is no row.
  return row ? static_cast<int>(row->getMcrossId()) : 0;
}

int PlayCrossDao::findMaxSCross(int b, int m) {
  PlayerCross* row = first(
      "SELECT * FROM PlayerCross WHERE bcrossId = ? AND mcrossId = ? ORDER BY scrossId DESC "
      "LIMIT 1",
      {b, m});
  return row ? static_cast<int>(row->getScrossId()) : 0;
}

ModelArray PlayCrossDao::findOpenScrossCount(int b, int m) {
  return query("SELECT * FROM PlayerCross WHERE bcrossId = ? AND mcrossId = ?", {b, m});
}

bool PlayCrossDao::bCrossIsOpen(int b) {
  return !query("SELECT * FROM PlayerCross WHERE bcrossId = ?", {b}).empty();
}

bool PlayCrossDao::infernalIsStart(int b) {
  return bCrossIsOpen(b);
}

// Takes the normal chapter's number and adds the offset, so 3 asks for 2003, whereas
// `infernalIsStart` uses the id exactly as given.
bool PlayCrossDao::infernalCrossIsOpen(int n) {
  return first("SELECT * FROM PlayerCross WHERE bcrossId = ? LIMIT 1", {n + kHellOffset}) !=
         nullptr;
}

int PlayCrossDao::findOpenInfernalCount(int b) {
  // The statement also demands an id above 2000, so a normal chapter's number gives 0 even when
  // that chapter is open.
  PlayerCross* row = first(kHighestHellStage, {b});
  return row ? static_cast<int>(row->getMcrossId()) : 0;
}

PlayerCross* PlayCrossDao::findCurrnetCrossInfo() {
  return first("SELECT * FROM PlayerCross ORDER BY id DESC LIMIT 1", {});
}

int PlayCrossDao::findMaxBcrossID() {
  // The newest row is also the furthest chapter because a chapter opens only after the last stage
  // of the one before it is won.
  PlayerCross* row = latestNormalRow();
  return row ? static_cast<int>(row->getBcrossId()) : 0;
}

int PlayCrossDao::findMaxBcrossID_Purgatory() {
  PlayerCross* row = highestHellRow();
  return row ? static_cast<int>(row->getBcrossId()) : 0;
}

bool PlayCrossDao::isOpenEndless() {
  return !query("SELECT * FROM PlayerCross WHERE bcrossId = 2 AND mcrossId = 5 AND starCount > 0",
                {})
              .empty();
}

int PlayCrossDao::findCurrentCrossLvl() {
  CrossInfo* stage = StageInPlay::current().crossInfo();
  if (!stage)
    return 0;
  PlayerCross* row = findByB_M_S(stage->getBcrossId(), stage->getMcrossId(), stage->getScrossId());
  return row ? static_cast<int>(row->getStarCount()) : 0;
}

// Map focus --------------------------------------------------------------------------------

PlayerCross* PlayCrossDao::getCurPlayerCrossInfo() {
  StageInPlay& game = StageInPlay::current();
  const int model = game.gameModel();
  PlayerCross* played = game.playerCrossInfo();
  // With no played row the mode alone decides, and a mode that is neither normal nor hell has no
  // focus.
  if (!played) {
    if (model == kHellModel)
      return highestHellRow();
    return model == kNormalModel ? latestNormalRow() : nullptr;
  }
  const int b = played->getBcrossId();
  if (b < 1)
    return findByB_M_S(1, 1, 1);
  if (b == kPvpChapter)
    return latestNormalRow();
  // A played row that carries a grade keeps the focus. Only one held without a grade goes on to
  // the lookup of its mode.
  if (played->getStarCount() != 0)
    return played;
  if (model == kHellModel) {
    // The held record shows no grade, so the table is asked whether a win has been saved since. If
    // not, the focus stays on this stage.
    PlayerCross* fresh = findByB_M_S(b, played->getMcrossId(), played->getScrossId());
    if (!fresh || fresh->getStarCount() == 0)
      return fresh;
    // After 2003-2 the focus moves to 2003-3, after 2003-5 to 2004-1. When that next stage has no
    // row, the stage just won keeps it.
    const bool last = fresh->getMcrossId() == kLastStage;
    PlayerCross* next = last ? findByB_M_S(b + 1, 1, played->getScrossId())
                             : findByB_M_S(b, played->getMcrossId() + 1, played->getScrossId());
    return next ? next : fresh;
  }
  return model == kNormalModel ? latestNormalRow() : nullptr;
}

ModelArray PlayCrossDao::focusOfStageInPlay(bool hellMap) {
  // Call this only after `focusesOnStageInPlay` has returned true, since the stage is used without
  // a null test.
  CrossInfo* stage = StageInPlay::current().crossInfo();
  const int b = stage->getBcrossId();
  const int m = stage->getMcrossId();
  const int s = stage->getScrossId();
  if (b < 1)
    return query(kByStage, {1, 1, 1});
  // A hell stage is looked up under its normal counterpart: with 2003-2 in play, the row asked for
  // is 3-2.
  if (b > kHellOffset)
    return query(kByStage, {b - kHellOffset, m, s});
  if (hellMap)
    return query(kHighestHell, {});
  if (b == kPvpChapter)
    return query(kLatestNormal, {});
  return query(kByStage, {b, m, s});
}

ModelArray PlayCrossDao::findMaxBCross() {
  if (focusesOnStageInPlay())
    return focusOfStageInPlay(false);
  // This runs only when the map does not follow the stage in play. A row it adds belongs to
  // chapter 2001, which the query below excludes, so the answer is not affected.
  checkInfernalOpen();
  return query(kLatestNormal, {});
}

PlayerCross* PlayCrossDao::findMaxInfernal() {
  if (focusesOnStageInPlay()) {
    const ModelArray rows = focusOfStageInPlay(true);
    // The stage in play may have no matching row; the highest hell row then serves, as it does
    // when there is no stage to follow.
    if (!rows.empty())
      return static_cast<PlayerCross*>(rows.at(0));
  }
  return highestHellRow();
}

float PlayCrossDao::getSCrossPercent() {
  const int won =
      static_cast<int>(query("SELECT * FROM PlayerCross WHERE starCount > 0", {}).size());
  // Without a win the division below would be 0 / 0.
  if (won == 0)
    return 0.0f;
  const int best =
      static_cast<int>(query("SELECT * FROM PlayerCross WHERE starCount = ?", {kBestGrade}).size());
  // Cutting to an integer at ten-thousandths drops the further decimals instead of rounding: 2
  // best grades of 3 wins give 6666.67, cut to 6666, and so 66.66.
  const auto cut = static_cast<int>(static_cast<float>(best) / static_cast<float>(won) * 10000.0f);
  return static_cast<float>(cut) / 100.0f;
}
