/*
 * Turns a level number and the row just played into the records of the next endless level. `build`
 * first has `findNextRow` choose a row, by id in the developer mode and otherwise by a random draw
 * among the rows that match background and difficulty, and then derives the stage record from row,
 * level number and coefficients, and the section record from the row alone. Level numbers start at
 * 1, and the caller passes the row of one answer back in for the next, since the background and
 * the excluded map both depend on it.
 */
#include "Service/Game/EndlessLevelBuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/RandomRows.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Config/EndlessInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/EndlessInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Util/IntRange.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

constexpr int kEndlessCrossType = 100;
// These ids are the same for every level built, so they cannot tell one endless level's records
// from another's.
constexpr int kCrossId = 1000;
constexpr int kCrossmapId = 10000;

double coefficient(const char* key) {
  return static_cast<double>(DictionaryDao::getInstance()->findInfoFloatValue(key));
}

}  // namespace

EndlessLevelBuilder::Switches EndlessLevelBuilder::Switches::fromProperties() {
  const PropertiesService* properties = PropertiesService::getInstance();
  Switches switches;
  switches.debugWujin = properties->getIntDataForKey("debug_wujin");
  switches.debugWujinNum = properties->getIntDataForKey("debug_wujin_num");
  switches.bigPackage = properties->getIntDataForKey("bigPackage");
  return switches;
}

const EndlessLevelBuilder::Coefficients& EndlessLevelBuilder::Coefficients::fromDictionary() {
  // The static is filled by the first call, so dictionary values changed later have no effect
  // until the process restarts.
  static const Coefficients read = [] {
    Coefficients c;
    c.hp1 = coefficient("wujinHpCoefficient1");
    c.hp2 = coefficient("wujinHpCoefficient2");
    c.attack1 = coefficient("wujinAttackCoefficient1");
    c.attack2 = coefficient("wujinAttackCoefficient2");
    c.gold1 = coefficient("wujinGoldCoefficient1");
    c.gold2 = coefficient("wujinGoldCoefficient2");
    c.ssDrop1 = coefficient("wujinSSDropCoefficient1");
    c.ssDrop2 = coefficient("wujinSSDropCoefficient2");
    c.timeR1 = coefficient("wujinTimeRCoefficient1");
    c.timeR2 = coefficient("wujinTimeRCoefficient2");
    return c;
  }();
  return read;
}

std::optional<EndlessLevelBuilder::Level> EndlessLevelBuilder::start() {
  return build(nullptr, 1);
}

std::optional<EndlessLevelBuilder::Level> EndlessLevelBuilder::build(const EndlessInfo* current,
                                                                     int endlessNum) {
  return build(current, endlessNum, Switches::fromProperties(), Coefficients::fromDictionary());
}

std::optional<EndlessLevelBuilder::Level> EndlessLevelBuilder::build(
    const EndlessInfo* current, int endlessNum, const Switches& switches,
    const Coefficients& coefficients) {
  // The row comes first because both records are made from it; without one, nothing has been built
  // yet.
  EndlessInfo* row = findNextRow(current, endlessNum, switches);
  if (row == nullptr)
    return std::nullopt;
  Level level;
  level.endlessInfo = engine::RefPtr<EndlessInfo>(row);
  level.crossInfo = makeCrossInfo(*row, endlessNum, coefficients);
  level.crossmapInfo = makeCrossmapInfo(*row);
  return level;
}

EndlessInfo* EndlessLevelBuilder::findNextRow(const EndlessInfo* current, int endlessNum,
                                              const Switches& switches) {
  if (switches.debugWujin != 0) {
    const int id = current != nullptr ? current->getId() + 1 : switches.debugWujinNum;
    EndlessInfo* row = EndlessInfoFinder::byId(id).record();
    if (row == nullptr)
      LOG_WARNING("no endless map with id %d; the run ends", id);
    return row;
  }
  const int background = backgroundFor(current, endlessNum, switches.bigPackage != 0);
  const int difficulty = difficultyOf(endlessNum);
  // Without a current row the query still excludes map number 0, so a row with that mapNum cannot
  // open a run.
  const int excludedMap = current != nullptr ? current->getMapNum() : 0;
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      EndlessInfo::CLAZZ,
      "SELECT * FROM EndlessInfo WHERE back_ground = ? AND dod = ? AND mapNum != ? ORDER BY id",
      {SqlValue(std::int64_t{background}), SqlValue(std::int64_t{difficulty}),
       SqlValue(std::int64_t{excludedMap})},
      true);
  auto* row = static_cast<EndlessInfo*>(RandomRows::pickOne(rows));
  if (row == nullptr) {
    LOG_WARNING("no endless map for background %d, difficulty %d other than map %d; the run ends",
                background, difficulty, excludedMap);
  }
  return row;
}

int EndlessLevelBuilder::difficultyOf(int endlessNum) {
  // Tens are tested before fives, since each multiple of ten is also one of five. Level 20 gives
  // 4, level 25 gives 0, level 13 gives 2, and level 37 would give 4 but is capped at 3.
  if (endlessNum % 10 == 0)
    return 4;
  if (endlessNum % 5 == 0)
    return 0;
  return std::min(endlessNum / 10 + 1, 3);
}

const std::vector<int>& EndlessLevelBuilder::backgroundsOf(bool bigPackage) {
  static const std::vector<int> big{0, 1, 2, 7, 8};
  static const std::vector<int> small{1, 2, 3};
  return bigPackage ? big : small;
}

int EndlessLevelBuilder::backgroundFor(const EndlessInfo* current, int endlessNum,
                                       bool bigPackage) {
  const std::vector<int>& list = backgroundsOf(bigPackage);
  const int count = static_cast<int>(list.size());
  if (current == nullptr)
    return list[static_cast<std::size_t>(UtilMath::getRandNumber(count, 0))];
  // Levels 2 to 5 keep the background of level 1, level 6 moves on, levels 7 to 10 keep that one.
  if (endlessNum % 5 != 1)
    return current->getBack_ground();
  // A background outside the list (another package's row) starts the list over.
  const auto found = std::find(list.begin(), list.end(), current->getBack_ground());
  // The -1 makes the step below land on entry 0. In the list {1, 2, 3}, background 3 has index 2,
  // and (2 + 1) % 3 leads back to 1.
  const int index = found == list.end() ? -1 : static_cast<int>(found - list.begin());
  return list[static_cast<std::size_t>((index + 1) % count)];
}

engine::RefPtr<CrossInfo> EndlessLevelBuilder::makeCrossInfo(const EndlessInfo& row, int endlessNum,
                                                             const Coefficients& c) {
  // Held as a double so that the cube and square below are not computed in int, where a large
  // level number would overflow.
  const double n = endlessNum;
  auto cross = engine::makeRef<CrossInfo>();
  cross->setCrossType(kEndlessCrossType);
  cross->setBcrossId(1);
  cross->setMcrossId(5);
  cross->setTuiJianZDL(2000);
  // Integer division: levels 1 to 19 have enemy level 1, levels 20 to 39 have 2.
  cross->setEnemyLevel(endlessNum / 20 + 1);
  cross->setActiveCoefficient(endlessNum);
  cross->setWinDesc("XXX");
  cross->setId(kCrossId);
  // Grows with the cube of the level: with hp1 100 and hp2 0.5, level 10 gives 100 + 500 + 60 =
  // 660.
  cross->setHpCoefficient(truncateToInt(c.hp1 + n * n * n * c.hp2 + 60));
  cross->setAttackCoefficient(truncateToInt(n * c.attack2 + c.attack1));
  cross->setGoldCoefficient(truncateToInt(n * c.gold2 + c.gold1));
  cross->setSSDrop(truncateToInt(n * n * c.ssDrop2 + c.ssDrop1));
  // The factor shrinks as levels rise but never below 1, so a level is not given less than its
  // row's time. With timeR1 170, timeR2 2 and a row time of 60, level 10 has factor 1.5 and time
  // 90; level 40 would have 0.9, is raised to 1 and keeps 60.
  const double timeFactor = std::max((c.timeR1 - n * c.timeR2) / 100, 1.0);
  const int time = truncateToInt(row.getTime() * timeFactor);
  cross->setTargetNum(time);
  cross->setNeedTime(time);
  return cross;
}

engine::RefPtr<CrossmapInfo> EndlessLevelBuilder::makeCrossmapInfo(const EndlessInfo& row) {
  auto section = engine::makeRef<CrossmapInfo>();
  section->setEnemy(row.getEnemy());
  section->setMap(row.getMapNum());
  section->setShowGunId(0);
  section->setId(kCrossmapId);
  section->setStyle(row.getMapType());
  section->setCenterGround(row.getCenter_ground());
  section->setBackGround(row.getBack_ground());
  section->setSound(row.getSound());
  return section;
}

float EndlessLevelBuilder::scoreForLeaving(int endlessNum) {
  // The cast precedes the division, which keeps the fraction: level 1 gives 40 / 100 = 0.4 and a
  // score of 800, where integer division would give 0.
  return static_cast<float>(endlessNum * 20 + 20) / 100 * 2000;
}
