/*
 * Reads and seeds the rating column of the leaderboard table. Both ways of reseeding end in the
 * same step: the rows are read in id order, row i is paired with draw i, and the ratings that
 * differ go to the batch as one column write. One way draws and writes in a single call. The other
 * makes its draws first with `drawSeeding` and applies them later, so it depends on the rows
 * staying the same in between.
 */
#include "Dao/PVPRatings.h"

#include <algorithm>
#include <climits>

#include "Dao/RankDao.h"
#include "Dao/RankUpdateBatch.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

constexpr int kLowestDraw = 7;
constexpr int kHighestDraw = 13;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// A row to seed: its id, power and present rating.
struct SeededRow {
  int id;
  long long score;
  long long rating;
};

// The rows to seed, in id order.
std::optional<std::vector<SeededRow>> rowsToSeed(bool includePlayer) {
  // The present rating is read along with the power so that `writeRatings` can leave out unchanged
  // rows without a second query. The id order is what ties a row to its draw.
  const std::string sql = includePlayer
                              ? "SELECT id, score, PVPValue FROM Rank ORDER BY id"
                              : "SELECT id, score, PVPValue FROM Rank WHERE id != ?1 ORDER BY id";
  SqlStatement statement(database()->getConnet(Rank::CLAZZ), sql);
  if (!includePlayer && !statement.bind(1, static_cast<std::int64_t>(RankDao::kPlayerRowId)))
    return std::nullopt;
  std::vector<SeededRow> rows;
  while (statement.nextRow()) {
    rows.push_back({sqlite3_column_int(statement.handle(), 0),
                    sqlite3_column_int64(statement.handle(), 1),
                    sqlite3_column_int64(statement.handle(), 2)});
  }
  // The loop also ends when a step fails, so this check keeps a partly read ladder from passing as
  // the whole one.
  if (!statement.isValid() || statement.failed())
    return std::nullopt;
  return rows;
}

// One draw of 7 to 13 per row, in order.
std::vector<int> drawMany(std::size_t rows) {
  std::vector<int> draws(rows);
  // The upper bound comes first and is exclusive, hence the + 1: the arguments 14 and 7 give 7 to
  // 13.
  for (int& draw : draws) draw = UtilMath::getRandNumber(kHighestDraw + 1, kLowestDraw);
  return draws;
}

// The ratings of the rows with their draws (as many), written through the step in one pass; a
// row whose rating stays the same is not written.
[[nodiscard]] bool writeRatings(RankUpdateBatch& batch, const std::vector<SeededRow>& rows,
                                const std::vector<int>& draws) {
  RankUpdateBatch::RowValues changed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int rating = PVPRatings::ratingFor(draws[i], rows[i].score);
    if (rating != rows[i].rating)
      changed.emplace(rows[i].id, rating);
  }
  return batch.setColumnOfRows("PVPValue", changed);
}

// The first column of the statement's first row, read from the index where it can be; none
// without a row.
std::optional<int> firstInt(const char* sql, std::int64_t value) {
  SqlStatement statement(database()->getConnet(Rank::CLAZZ), sql);
  if (!statement.bind(1, value) || !statement.nextRow())
    return std::nullopt;
  return sqlite3_column_int(statement.handle(), 0);
}

}  // namespace

int PVPRatings::placeOf(int rating) {
  // With ratings 900, 800, 800 and 700, both rows of 800 get place 2 and the row of 700 gets place
  // 4.
  return 1 + database()->findByAggregate("SELECT count(*) FROM Rank WHERE PVPValue > ?",
                                         {static_cast<std::int64_t>(rating)}, false, true);
}

std::optional<int> PVPRatings::ratingAt(int place) {
  if (place < 1)
    return std::nullopt;
  // Place 1 is offset 0. Tied rows take one offset each here, so with 900, 800, 800 and 700 place
  // 3 answers 800, although `placeOf(800)` is 2.
  return firstInt("SELECT PVPValue FROM Rank ORDER BY PVPValue DESC LIMIT 1 OFFSET ?",
                  std::int64_t{place} - 1);
}

std::optional<int> PVPRatings::ratingOf(int id) {
  return firstInt("SELECT PVPValue FROM Rank WHERE id = ?", std::int64_t{id});
}

ModelArray PVPRatings::rows(const std::string& sql, const std::vector<SqlValue>& values) {
  return database()->findByPropetries(Rank::CLAZZ, sql, values, false);
}

bool PVPRatings::anyOpponentRated() {
  // The two range tests stand for "not 0", a comparison SQLite does not look up in an index. A
  // NULL rating fails both.
  return firstInt("SELECT 1 FROM Rank WHERE id != ? AND (PVPValue > 0 OR PVPValue < 0) LIMIT 1",
                  RankDao::kPlayerRowId)
      .has_value();
}

int PVPRatings::ratingFor(int draw, long long score) {
  // Multiplying before dividing keeps the last digit of the power in play: draw 13 and power 1005
  // give 13065 / 10 = 1306, not 13 x 100 = 1300.
  const long long rating = draw * score / 10;
  return static_cast<int>(std::clamp<long long>(rating, INT_MIN, INT_MAX));
}

bool PVPRatings::reseed(RankUpdateBatch& batch, bool includePlayer) {
  const auto rows = rowsToSeed(includePlayer);
  if (!rows) {
    LOG_ERROR("the leaderboard could not be read for new PVP ratings");
    return false;
  }
  return writeRatings(batch, *rows, drawMany(rows->size()));
}

std::optional<PVPRatings::Seeding> PVPRatings::drawSeeding(long long playerScore) {
  // The player's row is counted too, because the later reseed reads the rows with the player
  // included.
  SqlStatement count(database()->getConnet(Rank::CLAZZ), "SELECT count(*) FROM Rank");
  if (!count.nextRow()) {
    LOG_ERROR("the leaderboard's rows could not be counted for new PVP ratings");
    return std::nullopt;
  }
  const auto rows = static_cast<std::size_t>(sqlite3_column_int64(count.handle(), 0));
  return Seeding{drawMany(rows), playerScore};
}

bool PVPRatings::reseed(RankUpdateBatch& batch, const Seeding& seeding) {
  auto rows = rowsToSeed(true);
  // Draws belong to rows by position alone, so after a row was added or removed, later rows would
  // take a neighbour's draw.
  if (!rows || rows->size() != seeding.draws.size()) {
    LOG_ERROR("the leaderboard could not be read for the PVP ratings drawn for it");
    return false;
  }
  for (SeededRow& row : *rows) {
    // The power kept in the seeding replaces the stored one, so the player's rating comes out as
    // decided even if the score has changed since.
    if (row.id == RankDao::kPlayerRowId)
      row.score = seeding.playerScore;
  }
  return writeRatings(batch, *rows, seeding.draws);
}
