/*
 * Works out places on the ladder from the ratings in the Rank table: the player's place or rating
 * is found first, then the rows around it are queried and numbered in memory. The first
 * getInstance call may queue a seeding, and getMyPVPRank settles that work before it counts, so
 * the list is built from settled ratings. Rating changes are gathered in a RankUpdateBatch and
 * committed together. The one thing held between calls is challengeList_, which getNPCData fills
 * when it is empty and PVPWin replaces once the win is saved.
 */
#include "Dao/PVPDao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/PVPLadderUpdate.h"
#include "Dao/PVPOpponent.h"
#include "Dao/PVPRatings.h"
#include "Dao/RankDao.h"
#include "Dao/RankList.h"
#include "Dao/RankUpdateBatch.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PVPRecord.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/RankFinder.h"
#include "Service/DataBase/Finders/UserSkinImageInfoFinder.h"
#include "Service/DataBase/Finders/UserSkinInfoFinder.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

// 21 is the top 10, the 10 rows above the player and the player. Up to place 21 those pieces touch
// or overlap, so one query serves; at place 22 the pieces are 1 to 10 and 12 to 21, and place 11
// is the first one left out.
constexpr int kFullListPlaces = 21;
constexpr int kTopPlaces = 10;
constexpr int kPlacesAbove = 10;
constexpr int kPlacesFromPlayer = 11;
// 7 is the first place with five places to draw from: 7^0.75 is about 4.3, which gives 2 to 6.
// Place 6 would give only 2 to 5.
constexpr int kFirstDrawnPlace = 7;
constexpr int kChallengeSkins[] = {1110, 1120, 1160};

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// The player's rating; 0 when the player's row cannot be read.
int playerRating() {
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  // A row with another id is refused, as its rating would pass for the player's.
  return me && me->getId() == RankDao::kPlayerRowId ? me->getPVPValue() : 0;
}

// Appends the rows, giving them the places from `first` on.
void appendPlaced(ModelArray& list, const ModelArray& rows, int first) {
  // Rows with equal ratings get successive places here, while placeOf counts only the higher-rated
  // rows and so gives them the same place.
  int place = first;
  for (ModelBase* row : rows) {
    static_cast<Rank*>(row)->setRank(place++);
    list.pushBack(row);
  }
}

}  // namespace

PVPDao* PVPDao::getInstance() {
  static PVPDao* instance = [] {
    auto* dao = new PVPDao();
    // The second test catches a seeding that an earlier start marked as due but did not write,
    // even when no new day began.
    if (seedingIsDue() ||
        LadderDueWork::getInstance()->leftUndone(LadderDueWork::Kind::kPvpSeeding)) {
      queueSeeding();
    }
    return dao;
  }();
  return instance;
}

bool PVPDao::seedingIsDue() {
  return RankList::getInstance()->beganNewDay() || !PVPRatings::anyOpponentRated();
}

void PVPDao::queueSeeding() {
  // Read past the ladder's due work, which leaves the player's row as it is: what is decided
  // here must not make that work run now.
  Rank* me = RankFinder::byId(RankDao::kPlayerRowId, Cache::kSkip).record();
  if (!me)
    return;
  // Drawn now, in the order of the game's draws; none while the player is rated already.
  std::optional<PVPRatings::Seeding> seeding;
  if (me->getPVPValue() == 0) {
    // The work below copies this draw, since it runs after this function has returned; the random
    // numbers are therefore settled here, whenever the write happens.
    seeding = PVPRatings::drawSeeding(me->getScore());
    if (!seeding)
      return;
  }
  // A seeding already due is this one.
  static_cast<void>(LadderDueWork::getInstance()->add(LadderDueWork::Kind::kPvpSeeding, [seeding] {
    // The player was rated already, so there is nothing to write; true reports the work as done
    // instead of leaving it marked for the next start.
    if (!seeding)
      return true;
    RankUpdateBatch batch;
    if (PVPRatings::reseed(batch, *seeding) && batch.commit())
      return true;
    // Left marked: the next start seeds the ladder.
    LOG_ERROR("the PVP ratings were not seeded");
    return false;
  }));
}

// Does at once what queueSeeding defers. A player who is rated already counts as success and
// nothing is written, so repeated calls do not draw new ratings.
bool PVPDao::initPVPValue() {
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  if (!me || me->getId() != RankDao::kPlayerRowId)
    return false;
  if (me->getPVPValue() != 0)
    return true;
  RankUpdateBatch batch;
  if (PVPRatings::reseed(batch, true) && batch.commit())
    return true;
  LOG_ERROR("the PVP ratings were not seeded");
  return false;
}

int PVPDao::getMyPVPRank() {
  // A queued seeding changes both the player's rating and the rows counted against it, so it has
  // to be written before either is read.
  LadderDueWork::settle();
  return PVPRatings::placeOf(playerRating());
}

ModelArray PVPDao::getPVPRankList() {
  const int place = getMyPVPRank();
  ModelArray list;
  if (place <= kFullListPlaces) {
    appendPlaced(list,
                 PVPRatings::rows("SELECT * FROM Rank ORDER BY PVPValue DESC, id LIMIT ?",
                                  {std::int64_t{kFullListPlaces}}),
                 1);
    return list;
  }
  const std::int64_t rating = playerRating();
  appendPlaced(list,
               PVPRatings::rows("SELECT * FROM Rank ORDER BY PVPValue DESC, id LIMIT ?",
                                {std::int64_t{kTopPlaces}}),
               1);
  // The nearest ten come first, with ids descending, which is the ladder's order reversed. The
  // loop walks them backwards to restore it: at place 30, k = 9 gets place 20 and k = 0 gets place
  // 29.
  const ModelArray above = PVPRatings::rows(
      "SELECT * FROM Rank WHERE PVPValue > ? ORDER BY PVPValue ASC, id DESC LIMIT ?",
      {rating, std::int64_t{kPlacesAbove}});
  for (std::ptrdiff_t k = above.size() - 1; k >= 0; --k) {
    static_cast<Rank*>(above.at(k))->setRank(place - 1 - static_cast<int>(k));
    list.pushBack(above.at(k));
  }
  // The <= brings in the player's own row, so these rows carry on from the player's place: 30 to
  // 40 for place 30.
  appendPlaced(
      list,
      PVPRatings::rows("SELECT * FROM Rank WHERE PVPValue <= ? ORDER BY PVPValue DESC, id LIMIT ?",
                       {rating, std::int64_t{kPlacesFromPlayer}}),
      place);
  return list;
}

ModelArray PVPDao::rowsAbove(int rating) {
  ModelArray list;
  appendPlaced(list,
               PVPRatings::rows("SELECT * FROM Rank WHERE PVPValue > ? ORDER BY PVPValue DESC, id",
                                {std::int64_t{rating}}),
               1);
  return list;
}

ModelArray PVPDao::rowsAtDrawnPlaces(int place, int rating) {
  // For place 100, 100^0.75 is about 31.6, so low is 68 and the draw covers places 68 to 99.
  const int low = static_cast<int>(place - std::pow(place, 0.75));
  // The set drops duplicates, so the loop ends only if enough distinct places exist; the minimum
  // keeps the target within place - low.
  const int wanted = std::min(kChallengeCount, place - low);
  std::set<int> places;
  while (static_cast<int>(places.size()) < wanted)
    places.insert(UtilMath::getRandNumber(place, low));
  ModelArray list;
  for (const int drawn : places) {
    // Rows are counted upwards from the player, with offset 0 at the place just above. For place
    // 100 and a drawn 97 the offset is 2, which skips places 99 and 98.
    const ModelArray found = PVPRatings::rows(
        "SELECT * FROM Rank WHERE PVPValue > ? ORDER BY PVPValue ASC, id DESC LIMIT 1 OFFSET ?",
        {std::int64_t{rating}, std::int64_t{place - drawn - 1}});
    if (found.empty())
      continue;  // the ladder holds fewer rows above the player than the place assumes
    static_cast<Rank*>(found.at(0))->setRank(drawn);
    list.pushBack(found.at(0));
  }
  return list;
}

// A skin id of 0 means that the row has none yet, so rows that already have a skin keep it and
// cause no draw.
bool PVPDao::giveSkins(const ModelArray& rows) {
  std::vector<std::pair<Rank*, int>> skins;
  for (ModelBase* row : rows) {
    auto* rank = static_cast<Rank*>(row);
    if (rank->getSkinId() == 0)
      skins.emplace_back(rank, kChallengeSkins[UtilMath::getRandNumber(3, 0)]);
  }
  if (skins.empty())
    return true;
  RankUpdateBatch batch;
  for (const auto& [rank, skin] : skins) batch.setColumn("skinId", rank->getId(), skin);
  if (!batch.commit()) {
    LOG_ERROR("the challengers' skins were not saved");
    return false;
  }
  // The row objects change only after the commit, so a failed write leaves them at 0, still
  // counted as lacking a skin.
  for (const auto& [rank, skin] : skins) rank->setSkinId(skin);
  return true;
}

bool PVPDao::updateNpcData(int place) {
  const int rating = playerRating();
  // The new list replaces the old one before the skins are saved, so a false result still leaves
  // the new list in place.
  challengeList_ = place < kFirstDrawnPlace ? rowsAbove(rating) : rowsAtDrawnPlaces(place, rating);
  return giveSkins(challengeList_);
}

// A list already held is returned whatever place is passed. Emptiness is the sign that none was
// built, so a player with nobody above has the query repeated on each call.
ModelArray PVPDao::getNPCData(int place) {
  // The list is built even when the skins given to its rows were not saved (logged); they are
  // drawn again with the next list.
  if (challengeList_.empty())
    static_cast<void>(updateNpcData(place));
  return challengeList_;
}

PVPDataObj* PVPDao::getPVPDataByPower(int power) {
  return PVPOpponent::forPower(power);
}

// Trades ratings with the opponent. If the player has 430 and rows 8 and 12 both have 500, beating
// row 12 lifts row 8 to 501, gives the player 500 and leaves row 12 with 430. Tied rows with ids
// after the opponent's stay at 500; being equal, they do not count as above the player.
bool PVPDao::PVPWin(Rank* opponent) {
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  if (!opponent || opponent->getId() == RankDao::kPlayerRowId || !me ||
      me->getId() != RankDao::kPlayerRowId)
    return false;
  // The opponent object may come from a list built earlier, so its rating is read again from the
  // ladder.
  const auto beaten = PVPRatings::ratingOf(opponent->getId());
  if (!beaten) {
    LOG_ERROR("the beaten opponent %d is not on the ladder", opponent->getId());
    return false;
  }
  const int oldPlace = getMyPVPRank();
  const int mine = me->getPVPValue();
  RankUpdateBatch batch;
  for (ModelBase* row : PVPRatings::rows("SELECT * FROM Rank WHERE PVPValue = ? ORDER BY id",
                                         {std::int64_t{*beaten}})) {
    const int id = static_cast<Rank*>(row)->getId();
    if (id == opponent->getId())
      break;
    batch.setColumn("PVPValue", id, static_cast<std::int64_t>(*beaten) + 1);
  }
  batch.setColumn("PVPValue", RankDao::kPlayerRowId, *beaten);
  batch.setColumn("PVPValue", opponent->getId(), mine);
  if (!batch.commit()) {
    LOG_ERROR("the PVP win was not saved");
    return false;
  }
  opponent->setPVPValue(mine);
  const int newPlace = getMyPVPRank();
  // The win is saved already; skins of the new list that were not saved are logged and drawn
  // again with the next list.
  static_cast<void>(updateNpcData(newPlace));
  return savePVPRecord(opponent->getName(), opponent->getScore(), skinIcon(opponent->getSkinId()),
                       opponent->getSkinId(), std::abs(oldPlace - newPlace), 1);
}

// True also covers a closed ladder and a reshuffle without an attack. False may mean that only the
// history entry failed, in which case the reshuffle is already saved.
bool PVPDao::updatePVPRank() {
  if (DictionaryDao::getInstance()->findIntValue(kOpenKey) == 0)
    return true;
  const PVPLadderUpdate::Outcome outcome = PVPLadderUpdate::run();
  if (!outcome.written)
    return false;
  if (!outcome.attacker)
    return true;
  // An attacker is set only when the player fell, so the change passed below is negative: a fall
  // from 20 to 24 is recorded as -4.
  const Rank* attacker = outcome.attacker.get();
  return savePVPRecord(attacker->getName(), attacker->getScore(), skinIcon(outcome.attackSkinId),
                       outcome.attackSkinId, outcome.oldPlace - outcome.newPlace, 0);
}

// The two callers here differ in isAttack: PVPWin passes 1 with an absolute change of place,
// updatePVPRank passes 0 with a signed one.
bool PVPDao::savePVPRecord(const std::string& name, int power, const std::string& icon, int skinId,
                           int rankChange, int isAttack) {
  auto* record = new PVPRecord();
  record->autorelease();
  record->setName(name);
  record->setPower(power);
  record->setIcon(icon);
  record->setSkinId(skinId);
  record->setRankChange(rankChange);
  record->setIsAttack(isAttack);
  record->setRevengeStatus(0);
  const DateString today = TimeUtil::currentDate();
  record->setYear(today.getYear());
  record->setMonth(today.getMonth());
  record->setDay(today.getDay());
  if (database()->saveByAutoIncrement(record, true))
    return true;
  LOG_ERROR("the PVP history entry against %s was not saved", name.c_str());
  return false;
}

ModelArray PVPDao::getPVPRecord() {
  const DateString today = TimeUtil::currentDate();
  ModelArray kept;
  for (ModelBase* row : database()->findByPropetries(
           PVPRecord::CLAZZ, "SELECT * FROM PVPRecord ORDER BY id", {}, false)) {
    auto* record = static_cast<PVPRecord*>(row);
    const int age =
        TimeUtil::daysBetween2Date(record->getYear(), record->getMonth(), record->getDay(),
                                   today.getYear(), today.getMonth(), today.getDay());
    // An entry exactly seven days old is kept: one from the 1st is still listed on the 8th and
    // goes on the 9th. An entry whose deletion fails is left out of the result all the same and is
    // met again by the next call.
    if (age <= kHistoryDays) {
      kept.pushBack(record);
      continue;
    }
    if (!database()->deleteModel(PVPRecord::CLAZZ, record))
      LOG_ERROR("an expired PVP history entry (%d) was not deleted", record->getID());
  }
  return kept;
}

bool PVPDao::saveRecordStatus(PVPRecord* record, int status) {
  if (!record)
    return false;
  record->setRevengeStatus(status);
  if (database()->saveOrUpdate(record, true, true))
    return true;
  LOG_ERROR("the status of PVP history entry %d was not saved", record->getID());
  return false;
}

PVPRewardInfo* PVPDao::getPVPRewardInfoByRank(int place) {
  // The place is bound twice, once for each end of the range, and both ends count: a tier from 11
  // to 20 holds places 11 and 20.
  const ModelArray tiers = database()->findByPropetries(
      PVPRewardInfo::CLAZZ, "SELECT * FROM PVPRewardInfo WHERE ? >= start_rank AND ? <= end_rank",
      {std::int64_t{place}, std::int64_t{place}}, true);
  return tiers.empty() ? nullptr : static_cast<PVPRewardInfo*>(tiers.back());
}

bool PVPDao::resetSkin() {
  // Rows at 0 afterwards get a new skin from giveSkins when they next enter a challenge list.
  return database()->execSql("UPDATE Rank SET skinId = 0 WHERE skinId != 0", false, false, true);
}

// Goes from the skin to its image id and from there to the icon; a missing row at either step
// gives the empty string.
std::string PVPDao::skinIcon(int skinId) {
  const UserSkinInfo* skin = UserSkinInfoFinder::byId(skinId).record();
  if (!skin)
    return "";
  const UserSkinImageInfo* image =
      UserSkinImageInfoFinder::byId(skin->getUserSkinImageId()).record();
  return image ? image->getIcon() : "";
}
