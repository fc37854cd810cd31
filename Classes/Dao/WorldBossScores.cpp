#include "Dao/WorldBossScores.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Dao/LadderDueWork.h"
#include "Dao/RankDao.h"
#include "Dao/RankUpdateBatch.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

constexpr double kBaseGainPerPower = 37.5;

// One opponent's world-boss columns.
struct BossRow {
  std::int64_t id = 0;
  std::int64_t value = 0;  // the base gain
  std::int64_t score = 0;
};

[[nodiscard]] sqlite3* rankFile() {
  return DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
}

[[nodiscard]] bool evenChance() {
  return UtilMath::getRandNumber(2, 0) == 1;
}

// A draw from 0 up to, not including, the bound (at least 1).
std::int64_t drawBelow(std::int64_t bound) {
  return UtilMath::getRandNumber(static_cast<int>(std::min<std::int64_t>(bound, INT_MAX)), 0);
}

std::int64_t capped(std::int64_t value) {
  return std::min<std::int64_t>(value, INT_MAX);
}

// The rows of a statement whose three columns are an id, a base gain (or the power) and a
// score, read after the ladder's due work; nothing when the read failed.
std::optional<std::vector<BossRow>> readRows(const std::string& sql,
                                             const std::vector<SqlValue>& values) {
  LadderDueWork::settle();
  SqlStatement statement(rankFile(), sql);
  if (!statement.bindAll(values))
    return std::nullopt;
  std::vector<BossRow> rows;
  while (statement.nextRow()) {
    rows.push_back({sqlite3_column_int64(statement.handle(), 0),
                    sqlite3_column_int64(statement.handle(), 1),
                    sqlite3_column_int64(statement.handle(), 2)});
  }
  if (statement.failed())
    return std::nullopt;
  return rows;
}

// Writes the base gain and the score of every row in one step; all or nothing.
[[nodiscard]] bool writeRows(const std::vector<BossRow>& rows) {
  RankUpdateBatch batch;
  for (const BossRow& row : rows) {
    const int id = static_cast<int>(row.id);
    if (!batch.setColumn("worldBossValue", id, row.value) ||
        !batch.setColumn("worldBossScore", id, row.score))
      break;
  }
  return batch.commit();
}

// The participants with a score above the bar, in id order.
std::optional<std::vector<BossRow>> participantsAbove(std::int64_t bar) {
  return readRows(
      "SELECT id, worldBossValue, worldBossScore FROM Rank"
      " WHERE id != ?1 AND worldBossValue > 0 AND worldBossScore > ?2 ORDER BY id",
      {std::int64_t{RankDao::kPlayerRowId}, bar});
}

// The score at the place (1 for the first) over every row, or -1 when the table has fewer
// rows; false when the table cannot be read.
[[nodiscard]] bool scoreAtPlace(int place, std::int64_t& score) {
  SqlStatement statement(rankFile(),
                         "SELECT worldBossScore FROM Rank ORDER BY worldBossScore DESC"
                         " LIMIT 1 OFFSET ?1");
  if (!statement.bind(1, std::int64_t{place - 1}))
    return false;
  score = statement.nextRow() ? sqlite3_column_int64(statement.handle(), 0) : -1;
  return !statement.failed();
}

}  // namespace

bool WorldBossScores::drawParticipants() {
  auto rows = readRows("SELECT id, score, 0 FROM Rank WHERE id != ?1 ORDER BY id",
                       {std::int64_t{RankDao::kPlayerRowId}});
  if (!rows)
    return false;
  for (BossRow& row : *rows) {
    const std::int64_t power = std::max<std::int64_t>(row.value, 0);
    row.value = evenChance() ? capped(static_cast<std::int64_t>(power * kBaseGainPerPower)) : 0;
    row.score = 0;
  }
  return writeRows(*rows);
}

bool WorldBossScores::addStepScores(int steps) {
  if (steps <= 0)
    return true;
  auto rows = participantsAbove(-1);
  if (!rows)
    return false;
  for (int step = 0; step < steps; ++step) {
    for (BossRow& row : *rows) {
      if (evenChance())
        row.score = capped(row.score + row.value / 2 + drawBelow(row.value));
    }
  }
  return writeRows(*rows);
}

bool WorldBossScores::addKeepPaceScores(int steps, int playerScore) {
  const auto spread = static_cast<std::int64_t>(playerScore * 0.2);
  const auto floor = static_cast<std::int64_t>(playerScore * 0.3);
  if (steps <= 0 || spread <= 0)
    return true;
  // Without a row at that place every participant is among the first 200.
  std::int64_t bar = -1;
  if (!scoreAtPlace(kKeepPacePlace, bar))
    return false;
  auto rows = participantsAbove(bar);
  if (!rows)
    return false;
  for (int step = 0; step < steps; ++step) {
    for (BossRow& row : *rows) {
      if (evenChance())
        row.score = capped(row.score + floor + drawBelow(spread));
    }
  }
  return writeRows(*rows);
}
