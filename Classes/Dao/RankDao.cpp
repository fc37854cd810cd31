/*
 * Turns the leaderboard table into places, lists and season resets. Reads settle the ladder's due
 * work first, through `rankRows`, `rankCount` or `findMyRankInfo`, and a `Ladder` lets the same
 * code serve the power and the endless score. Single changes to the player's row pass through
 * `changeMyRow`. The season reset has two stages: `UpdateEndLessRankList` decides from the saved
 * date keys whether one is due, and `resetEndlessSeasonNow` carries it out when the queued work
 * runs.
 */
#include "Dao/RankDao.h"

#include <algorithm>
#include <climits>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/RankList.h"
#include "Dao/RankUpdateBatch.h"
#include "Dao/ScoreReporter.h"
#include "Dao/VipDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/RankFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/DateString.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

// One ordering of the leaderboard: its column and the player's value in it.
struct RankDao::Ladder {
  // Pasted into the SQL text, since a column name cannot be a bound parameter; it must stay a
  // fixed literal, as both ladders have it.
  std::string column;
  // Must read the same field as the column, because its value is compared with that column in the
  // queries.
  int (Rank::*valueOf)() const;
};

namespace {

[[nodiscard]] DataBaseService* dataBase() {
  return DataBaseService::getInstance();
}

// Every read of the leaderboard first runs the ladder's work that is due (see LadderDueWork).
ModelArray rankRows(const std::string& sql, const std::vector<SqlValue>& values) {
  LadderDueWork::settle();
  return dataBase()->findByPropetries(Rank::CLAZZ, sql, values, false);
}

// Answers the query's single number, either a count or, for the strongest opponent, a score.
int rankCount(const std::string& sql, const std::vector<SqlValue>& values) {
  LadderDueWork::settle();
  return dataBase()->findByAggregate(sql, values, false, true);
}

// Appends the rows with the places first, first + 1, ...
void appendFrom(ModelArray& list, const ModelArray& rows, int first) {
  for (ModelBase* row : rows) {
    static_cast<Rank*>(row)->setRank(first++);
    list.pushBack(row);
  }
}

// The player is left out before numbering, so these places count opponents only: an opponent
// behind the player and two others gets 3 here, not 4.
ModelArray strongestBy(const std::string& column, int count) {
  ModelArray list;
  appendFrom(
      list,
      rankRows("SELECT * FROM Rank WHERE id != 1 ORDER BY " + column + " DESC, id DESC LIMIT ?1",
               {std::int64_t{count}}),
      1);
  return list;
}

// Added in 64 bits and held at the int limits, so a gain at 2147483647 leaves the score there
// instead of wrapping to a negative one.
int clampedSum(int value, int delta) {
  const std::int64_t sum = std::int64_t{value} + delta;
  return static_cast<int>(std::max<std::int64_t>(INT_MIN, std::min<std::int64_t>(INT_MAX, sum)));
}

}  // namespace

const RankDao::Ladder& RankDao::powerLadder() {
  static const Ladder ladder{"score", &Rank::getScore};
  return ladder;
}

const RankDao::Ladder& RankDao::endlessLadder() {
  static const Ladder ladder{"endlessScore", &Rank::getEndlessScore};
  return ladder;
}

RankDao* RankDao::getInstance() {
  static RankDao* instance = new RankDao();
  return instance;
}

Rank* RankDao::findMyRankInfo() {
  LadderDueWork::settle();
  return RankFinder::byId(kPlayerRowId, Cache::kSkip).recordOrBlank();
}

int RankDao::findMyRankScore() {
  Rank* mine = findMyRankInfo();
  return mine ? mine->getScore() : 0;
}

int RankDao::findTheFirstFightingForce() {
  return rankCount("SELECT score FROM Rank WHERE id != 1 ORDER BY score DESC LIMIT 1", {});
}

int RankDao::findScoreByRanking(int place) {
  // The offset counts the rows to skip: place 1 skips none, place 5 skips four.
  const ModelArray rows =
      rankRows("SELECT * FROM Rank ORDER BY score DESC, id DESC LIMIT 1 OFFSET ?1",
               {std::int64_t{place} - 1});
  return rows.empty() ? -1 : static_cast<Rank*>(rows.front())->getScore();
}

int RankDao::placeOn(const Ladder& ladder) {
  Rank* mine = findMyRankInfo();
  return mine ? placeOfValue(ladder, (mine->*ladder.valueOf)()) : 0;
}

// With scores 900, 700, 700 and 500, a value of 700 counts three rows, so the player holding one
// of the 700s is third. A stored row counts itself, which makes 1 the best place.
int RankDao::placeOfValue(const Ladder& ladder, std::int64_t value) {
  return rankCount("SELECT count(*) FROM Rank WHERE " + ladder.column + " >= ?1", {value});
}

int RankDao::findPlaceOfScore(int score) {
  return placeOfValue(powerLadder(), score);
}

// Also refreshes the place that `getMyRank` answers, which `requestRankList` relies on through
// `findByOrder`. The endless counterpart below only answers its place.
int RankDao::findMyRank() {
  myRank_ = placeOn(powerLadder());
  return myRank_;
}

int RankDao::findMyEndLessRank() {
  return placeOn(endlessLadder());
}

ModelArray RankDao::findPowerRankByRank(int count) {
  return strongestBy("score", count);
}

ModelArray RankDao::findPVPRankByRank(int count) {
  return strongestBy("PVPValue", count);
}

bool RankDao::checkName(const std::string& name) {
  return rankCount("SELECT count(*) FROM Rank WHERE name = ?1", {name}) == 0;
}

ModelArray RankDao::findByOrder() {
  return listAround(powerLadder(), findMyRank());
}

ModelArray RankDao::findEndlessRankList() {
  return listAround(endlessLadder(), findMyEndLessRank());
}

// Builds one of two shapes from the player's place. At place 25 the long one has places 1 to 10,
// 15 to 25 and 26 to 35. It starts at place 22, where the neighbours above begin at 12, so they
// cannot overlap the top ten.
ModelArray RankDao::listAround(const Ladder& ladder, int place) {
  const std::string& column = ladder.column;
  const std::string topRows = "SELECT * FROM Rank ORDER BY " + column + " DESC, id DESC LIMIT ?1";
  ModelArray list;
  // Null stands for both a place within the short list and a player's row that cannot be read
  // (place 0 included); either way the short list is answered.
  Rank* mine = place > kShortListLength ? findMyRankInfo() : nullptr;
  if (!mine) {
    appendFrom(list, rankRows(topRows, {std::int64_t{kShortListLength}}), 1);
    return list;
  }
  const std::int64_t value = (mine->*ladder.valueOf)();
  appendFrom(list, rankRows(topRows, {std::int64_t{kTopCount}}), 1);
  // The player and the rows just above, lowest first: the k-th has the place `place` - k.
  const ModelArray above = rankRows(
      "SELECT * FROM Rank WHERE " + column + " >= ?1 ORDER BY " + column + " ASC, id ASC LIMIT ?2",
      {value, std::int64_t{kNeighbourCount + 1}});
  // Walked backwards so that the list runs from the best neighbour down to the player: at place 25
  // with 11 rows, k = 10 gets 15 and k = 0 gets 25. The query's ascending id puts the player's id
  // 1 first among equal scores, which keeps the player at k = 0.
  for (std::ptrdiff_t k = above.size() - 1; k >= 0; --k) {
    static_cast<Rank*>(above.at(k))->setRank(place - static_cast<int>(k));
    list.pushBack(above.at(k));
  }
  // Strictly below the player's value: rows with an equal score rank ahead of the player, so
  // taking them here would repeat them or give them wrong places.
  appendFrom(list,
             rankRows("SELECT * FROM Rank WHERE " + column + " < ?1 ORDER BY " + column +
                          " DESC, id DESC LIMIT ?2",
                      {value, std::int64_t{kNeighbourCount}}),
             place + 1);
  return list;
}

Rank* RankDao::entryAfterPlayer(const ModelArray& list) {
  // The bound stops one row early, so a player in last position, a missing player and an empty
  // list all end in null.
  for (std::ptrdiff_t i = 0; i + 1 < list.size(); ++i) {
    if (static_cast<Rank*>(list.at(i))->getId() == kPlayerRowId)
      return static_cast<Rank*>(list.at(i + 1));
  }
  return nullptr;
}

Rank* RankDao::findLastRankInfo() {
  // A level that is not written is logged; the row answered below shows the stored one.
  static_cast<void>(updateVipLvl());
  return entryAfterPlayer(findByOrder());
}

Rank* RankDao::findEndLessLastRankInfo() {
  return entryAfterPlayer(findEndlessRankList());
}

// The kept lists hold entries built from the rows and not the rows themselves, which are
// autoreleased.
std::vector<KTUserInfo> RankDao::entriesOf(const ModelArray& list, bool endless) {
  std::vector<KTUserInfo> entries;
  entries.reserve(static_cast<std::size_t>(list.size()));
  for (ModelBase* row : list) entries.emplace_back(*static_cast<Rank*>(row), endless);
  return entries;
}

void RankDao::requestRankList(const ListCallback& callback) {
  rankList_ = entriesOf(findByOrder(), false);  // findByOrder keeps the power place
  if (callback)
    callback();
}

void RankDao::requestEndLessRankList(const ListCallback& callback) {
  endlessList_ = entriesOf(findEndlessRankList(), true);
  // Stored here because `findMyEndLessRank` does not keep its result.
  myEndlessRank_ = findMyEndLessRank();
  if (callback)
    callback();
}

// Reads the row afresh, applies the change and saves it. `change` runs before this returns, so a
// lambda may capture locals by reference, as `addScore` does.
bool RankDao::changeMyRow(const std::function<void(Rank&)>& change, const char* what) {
  Rank* mine = findMyRankInfo();
  // A missing row arrives as a blank record with another id; the id test keeps that record from
  // being changed and saved as if it were the player's.
  if (!mine || mine->getId() != kPlayerRowId) {
    LOG_ERROR("the player's leaderboard row is missing; its %s is not changed", what);
    return false;
  }
  change(*mine);
  if (!dataBase()->saveOrUpdate(mine, true, false)) {
    LOG_ERROR("the player's leaderboard %s could not be saved", what);
    return false;
  }
  return true;
}

bool RankDao::addScore(int delta) {
  int score = 0;
  int vipLevel = 0;
  const bool saved = changeMyRow(
      [&](Rank& mine) {
        mine.setScore(clampedSum(mine.getScore(), delta));
        // Taken from the row after clamping, so the score reported is the one stored and not the
        // plain sum.
        score = mine.getScore();
        vipLevel = mine.getVipLevel();
      },
      "score");
  if (saved)
    ScoreReporter::report(score, std::to_string(vipLevel), "1");
  return saved;
}

// Replaces the stored endless score; nothing is added, and a lower value is taken too.
bool RankDao::addEndLessScore(int score) {
  return changeMyRow([score](Rank& mine) { mine.setEndlessScore(score); }, "endless score");
}

bool RankDao::updateVipLvl() {
  const int level = VipDao::getInstance()->findMyVipLevel();
  return changeMyRow([level](Rank& mine) { mine.setVipLevel(level); }, "VIP level");
}

void RankDao::UpdateEndLessRankList(bool unused) {
  const DateString today = TimeUtil::currentDate();
  const DateString server = TimeUtil::gameDate();
  // While the local and the game date differ, in either direction, no key is read or written, so a
  // changed device clock cannot bring on a reset.
  if (today.getYear() != server.getYear() || today.getMonth() != server.getMonth() ||
      today.getDay() != server.getDay()) {
    return;
  }
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const int year = dictionary->findIntValue(kEndlessYearKey);
  const int month = dictionary->findIntValue(kEndlessMonthKey);
  const int day = dictionary->findIntValue(kEndlessDayKey);
  const int lastFriday = dictionary->findIntValue(kEndlessFridayKey);
  // One part below 1 is enough to count as no stored date. That covers both the first run and the
  // zeros written further down to ask for a reset.
  if (year < 1 || month < 1 || day < 1) {
    resetEndlessSeason(today);
    return;
  }
  const int friday = fridayToReset(DateString(year, month, day), today, lastFriday);
  if (friday == 0)
    return;
  // The zeros ask for the reset and the Friday key marks it as handled. They are saved together,
  // because a mark without the zeros would let the next walk pass that Friday with no reset made.
  SaveTransaction transaction;
  const bool marked = dictionary->setValue(0, kEndlessYearKey, true) &&
                      dictionary->setValue(0, kEndlessMonthKey, true) &&
                      dictionary->setValue(0, kEndlessDayKey, true) &&
                      dictionary->setValue(friday, kEndlessFridayKey, true);
  if (!marked || !transaction.commit()) {
    LOG_ERROR("the Friday %d that ends the endless season could not be saved", friday);
    return;
  }
  // The date keys are 0 now, so this run takes the reset.
  UpdateEndLessRankList(unused);
}

int RankDao::fridayToReset(const DateString& stored, const DateString& today, int lastFriday) {
  const int year = stored.getYear();
  const int month = stored.getMonth();
  const int first = stored.getDay();
  const int days = TimeUtil::daysBetween2Date(year, month, first, today.getYear(), today.getMonth(),
                                              today.getDay());
  const int monthLength = TimeUtil::daysInMonth(year, month);
  // `i` counts on past the month's end and is carried inside the loop. From the 29th of a 31-day
  // month to a day 7 days later it runs from 29 to 36, and 33 stands for the 2nd of the next
  // month; December carries into January of the next year.
  for (int i = first; i <= first + days; ++i) {
    // One carry into the next month; the weekday of a day past its end still comes out right.
    int walkedYear = year;
    int walkedMonth = month;
    int walkedDay = i;
    if (i > monthLength) {
      walkedDay = i - monthLength;
      walkedMonth = month == 12 ? 1 : month + 1;
      walkedYear = month == 12 ? year + 1 : year;
    }
    // The walk includes the stored day itself, so a season dated on a Friday needs that Friday's
    // mark to be passed over.
    if (TimeUtil::dayInWeek(walkedYear, walkedMonth, walkedDay) == kFriday &&
        walkedDay != lastFriday) {
      return walkedDay;
    }
  }
  return 0;
}

// The date is copied into the queued work, so a reset that runs later still stores the day it was
// asked for.
void RankDao::resetEndlessSeason(const DateString& today) {
  // A reset already due is this same reset (the season's keys wait for it): not queued twice.
  static_cast<void>(LadderDueWork::getInstance()->add(
      LadderDueWork::Kind::kSeasonReset, [today] { return resetEndlessSeasonNow(today); }));
}

// The leaderboard is committed before the keys. In the other order, a failed leaderboard write
// would leave keys that call the season reset while the old scores remain.
bool RankDao::resetEndlessSeasonNow(const DateString& today) {
  RankUpdateBatch season;
  // Only the rows with something to clear are written: after the first season that is the
  // player's row at most.
  if (!dataBase()->execSql(
          "UPDATE Rank SET endlessScore = 0, endlessNum = 0 WHERE endlessScore != 0 OR "
          "endlessNum != 0",
          false, false, true)) {
    LOG_ERROR("the endless season could not be reset");
    return false;
  }
  // Runs before the batch commits, so the growth and the zeroed scores are saved in the same step.
  RankList::getInstance()->naturalGrowthScore(0.1f);
  if (!season.commit()) {
    LOG_ERROR("the endless season's reset is not saved");
    return false;
  }
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // The date, the reward flags and the Friday mark share one transaction, so a new season is not
  // dated while flags of the old one remain. The first failed write skips the rest and the commit.
  SaveTransaction transaction;
  bool saved = dictionary->setValue(today.getYear(), kEndlessYearKey, true) &&
               dictionary->setValue(today.getMonth(), kEndlessMonthKey, true) &&
               dictionary->setValue(today.getDay(), kEndlessDayKey, true);
  for (int reward = 1; saved && reward <= kEndlessRewardCount; ++reward)
    saved = dictionary->setValue(0, kEndlessRewardKeyPrefix + std::to_string(reward), true);
  // A reset on a Friday is that Friday's reset: a later walk over today must not repeat it.
  const bool friday =
      TimeUtil::dayInWeek(today.getYear(), today.getMonth(), today.getDay()) == kFriday;
  if (saved && friday)
    saved = dictionary->setValue(today.getDay(), kEndlessFridayKey, true);
  if (!saved || !transaction.commit()) {
    LOG_ERROR("the new endless season's date could not be saved");
    return false;
  }
  return true;
}
