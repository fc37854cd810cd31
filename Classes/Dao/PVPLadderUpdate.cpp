/*
 * Runs the reshuffle as one batch: the old places are noted, the opponents are rated anew, and the
 * places that result are read back before the commit to find which rows moved too far. Those reads
 * depend on the batch's own uncommitted ratings. Corrections are collected first and written
 * together at the end. Only after a successful commit, and only if the player fell, does the
 * attack follow, with a second batch of its own, so a failure there leaves the reshuffle in place.
 */
#include "Dao/PVPLadderUpdate.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Dao/PVPRatings.h"
#include "Dao/RandomRows.h"
#include "Dao/RankDao.h"
#include "Dao/RankUpdateBatch.h"
#include "Util/IntRange.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

constexpr int kAttackSkins[] = {1110, 1120, 1140, 1160};
// The scale of defenceChance: rolls run from 0 to 9999, so a chance of 5000 covers half of them.
constexpr int kRollRange = 10000;

struct FormerPlace {
  int id;
  int place;
};

using RatingWrites = std::vector<std::pair<int, int>>;  // (row id, new rating), in order

// Keeps the places before the reshuffle: the top rows' and the player's, in "PVPOldRank".
std::optional<std::vector<FormerPlace>> keepFormerPlaces(RankUpdateBatch& batch, int oldPlace) {
  // Clears the last reshuffle's marks first, or rows that have since left the top would keep an
  // outdated place.
  if (!batch.run("UPDATE Rank SET PVPOldRank = 0 WHERE PVPOldRank != 0"))
    return std::nullopt;
  std::vector<FormerPlace> former;
  const ModelArray top = PVPRatings::rows("SELECT * FROM Rank ORDER BY PVPValue DESC, id LIMIT ?",
                                          {std::int64_t{PVPLadderUpdate::kTrackedPlaces}});
  for (ModelBase* row : top) {
    const int id = static_cast<Rank*>(row)->getId();
    const int place = static_cast<int>(former.size()) + 1;
    if (id != RankDao::kPlayerRowId)
      former.push_back({id, place});
    if (!batch.setColumn("PVPOldRank", id, place))
      return std::nullopt;
  }
  // The loop does not meet a player below the top rows, so the player's place is written
  // separately; for a player among them this replaces the loop's value.
  if (!batch.setColumn("PVPOldRank", RankDao::kPlayerRowId, oldPlace))
    return std::nullopt;
  if (oldPlace <= PVPLadderUpdate::kTrackedPlaces)
    former.push_back({RankDao::kPlayerRowId, oldPlace});
  return former;
}

// The rating that brings a row back within its bound, or none when it moved within it.
std::optional<int> boundedRating(int oldPlace, int rating) {
  // From place 8 the bound is 4. A fall to 15 gives the rating at place 12 plus one, just ahead of
  // that row; a rise to 2 gives the rating at place 4 minus one, just behind it. With no row at
  // the limit the fresh rating stands.
  const int newPlace = PVPRatings::placeOf(rating);
  const double bound = PVPLadderUpdate::moveBound(oldPlace);
  const int moved = oldPlace - newPlace;
  if (moved < -bound) {
    const auto limit = PVPRatings::ratingAt(static_cast<int>(oldPlace + bound));
    if (limit)
      return *limit + 1;
  } else if (moved > bound) {
    const auto limit = PVPRatings::ratingAt(static_cast<int>(oldPlace - bound));
    if (limit)
      return *limit - 1;
  }
  return std::nullopt;
}

// The player's rating after the reshuffle and its place: never higher than before, and no
// lower than the bound.
std::pair<std::optional<int>, int> playerAfterReshuffle(int oldPlace, int rating) {
  // The player's own rating was not redrawn, so its place shifts only because others moved. From
  // place 18 the bound is 6: a rise to 15 is set back to 18, a fall to 22 stands and a fall to 30
  // stops at 24. Taking the limit row's exact rating is enough, since equal ratings do not count
  // as higher.
  const int newPlace = PVPRatings::placeOf(rating);
  const double bound = PVPLadderUpdate::moveBound(oldPlace);
  if (oldPlace - newPlace > 0) {
    const auto held = PVPRatings::ratingAt(oldPlace);
    return {held, held ? oldPlace : newPlace};
  }
  if (oldPlace - newPlace < -bound) {
    const int limitPlace = static_cast<int>(oldPlace + bound);
    const auto limit = PVPRatings::ratingAt(limitPlace);
    return {limit, limit ? limitPlace : newPlace};
  }
  return {std::nullopt, newPlace};
}

// One of the rows rated next to the player: a side drawn first, the other when it has none.
[[nodiscard]] Rank* drawAttacker(int playerRating, int newPlace) {
  // The root is cut to a whole number: at place 30, up to 5 rows on each side qualify.
  const std::int64_t nearest = static_cast<std::int64_t>(std::sqrt(newPlace));
  const ModelArray below =
      PVPRatings::rows("SELECT * FROM Rank WHERE PVPValue < ? ORDER BY PVPValue DESC, id LIMIT ?",
                       {std::int64_t{playerRating}, nearest});
  const ModelArray above =
      PVPRatings::rows("SELECT * FROM Rank WHERE PVPValue > ? ORDER BY PVPValue ASC, id LIMIT ?",
                       {std::int64_t{playerRating}, nearest});
  const bool belowFirst = UtilMath::getRandNumber(2, 0) == 0;
  const ModelArray& first = belowFirst ? below : above;
  const ModelArray& other = belowFirst ? above : below;
  return static_cast<Rank*>(RandomRows::pickOne(first.empty() ? other : first));
}

// The attack on the player that overtook it, with its defence roll.
void simulateAttack(PVPLadderUpdate::Outcome& outcome) {
  // Read again after the commit, because the bounds may have changed the player's rating.
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  if (!me || me->getId() != RankDao::kPlayerRowId)
    return;
  Rank* attacker = drawAttacker(me->getPVPValue(), outcome.newPlace);
  if (!attacker)
    return;  // nobody else on the ladder
  // Set before the roll, so the attack has its attacker and skin for the history whether or not
  // the defence holds.
  outcome.attacker = attacker;
  outcome.attackSkinId = kAttackSkins[UtilMath::getRandNumber(4, 0)];
  const int roll = UtilMath::getRandNumber(kRollRange, 0);
  if (roll >= PVPLadderUpdate::defenceChance(attacker->getScore(), me->getScore()))
    return;
  const auto held = PVPRatings::ratingAt(outcome.oldPlace);
  if (!held)
    return;
  RankUpdateBatch batch;
  batch.setColumn("PVPValue", RankDao::kPlayerRowId, *held);
  outcome.defended = batch.commit();
  if (!outcome.defended)
    LOG_ERROR("the player's defended PVP place was not saved");
}

}  // namespace

double PVPLadderUpdate::moveBound(int place) {
  return std::sqrt(2.0 * place);
}

int PVPLadderUpdate::defenceChance(int attackerScore, int playerScore) {
  // Widened before subtracting so that extreme scores cannot overflow. An attacker 200 stronger
  // gives (50 - 10) x 100 = 4000. The result is not clamped: below 0 no roll succeeds, and above
  // 10000 every roll does.
  const float difference = static_cast<float>(static_cast<long long>(attackerScore) -
                                              static_cast<long long>(playerScore));
  return truncateToInt((50.0f - difference / 100.0f * 5.0f) * 100.0f);
}

PVPLadderUpdate::Outcome PVPLadderUpdate::run() {
  Outcome outcome;
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  if (!me || me->getId() != RankDao::kPlayerRowId) {
    LOG_ERROR("the PVP ladder has no player row to update around");
    return outcome;
  }
  const int myRating = me->getPVPValue();
  outcome.oldPlace = PVPRatings::placeOf(myRating);

  RankUpdateBatch batch;
  const auto former = keepFormerPlaces(batch, outcome.oldPlace);
  if (!former || !PVPRatings::reseed(batch, false)) {
    LOG_ERROR("the PVP ladder was not reshuffled");
    return outcome;
  }
  // Corrections wait here because writing one at once would shift the places against which the
  // next row is measured.
  RatingWrites bounded;
  for (const FormerPlace& row : *former) {
    const auto rating = PVPRatings::ratingOf(row.id);
    if (!rating)
      continue;
    if (const auto bound = boundedRating(row.place, *rating))
      bounded.emplace_back(row.id, *bound);
  }
  const auto [playerRating, newPlace] = playerAfterReshuffle(outcome.oldPlace, myRating);
  // Added last, so that it overrides a correction the loop may have made for the player as a
  // former top row.
  if (playerRating)
    bounded.emplace_back(RankDao::kPlayerRowId, *playerRating);
  outcome.newPlace = newPlace;
  for (const auto& [id, rating] : bounded) batch.setColumn("PVPValue", id, rating);
  outcome.written = batch.commit();
  if (!outcome.written) {
    LOG_ERROR("the PVP ladder was not reshuffled");
    return outcome;
  }
  if (outcome.newPlace > outcome.oldPlace)
    simulateAttack(outcome);
  return outcome;
}
