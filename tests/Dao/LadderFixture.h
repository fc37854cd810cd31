// Small leaderboards for the ladder tests: the generated opponents of the leaderboard file are
// replaced by a few rows of known scores, and the configuration dictionary's ladder values can
// be set before the rules read them. Values go into the files as bound parameters.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Dao/LadderDueWork.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "support/SqliteQuery.h"

namespace ladder_fixture {

struct Opponent {
  int id;
  std::string name;
  int score;
  int endlessScore = 0;
  int vipLevel = 0;
};

// The leaderboard file as its readers find it: the ladder's work due has run.
inline sqlite3* rankFile() {
  LadderDueWork::settle();
  return DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
}

// Runs a statement on a connection with the integers bound to ?1, ?2, ...
inline void run(sqlite3* db, const std::string& sql, const std::vector<long long>& values = {}) {
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db) << ": " << sql;
  for (size_t i = 0; i < values.size(); ++i)
    sqlite3_bind_int64(statement, static_cast<int>(i) + 1, values[i]);
  const int result = sqlite3_step(statement);
  sqlite3_finalize(statement);
  ASSERT_EQ(result, SQLITE_DONE) << sqlite3_errmsg(db) << ": " << sql;
}

// The first column of the statement's first row on the leaderboard file as a number; -999
// without a row.
inline long long rankValue(const std::string& sql) {
  const auto answer = testing_support::queryFirstText(rankFile(), sql);
  EXPECT_TRUE(answer.prepared) << answer.error;
  return answer.hasRow ? std::stoll(answer.text) : -999;
}

inline int scoreOf(int id) {
  return static_cast<int>(rankValue("SELECT score FROM Rank WHERE id = " + std::to_string(id)));
}

// Every opponent row deleted, the given ones inserted.
inline void replaceOpponents(const std::vector<Opponent>& opponents) {
  run(rankFile(), "DELETE FROM Rank WHERE id != 1");
  for (const Opponent& opponent : opponents) {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(rankFile(),
                                 "INSERT INTO Rank (id, name, flagPath, score, vipLevel,"
                                 " endlessScore, endlessOldScore, endlessNum, PVPOldRank,"
                                 " PVPValue, skinId, worldBossValue, worldBossScore)"
                                 " VALUES (?1, ?2, 1, ?3, ?4, ?5, 0, 0, 0, 0, 0, 0, 0)",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_int(statement, 1, opponent.id);
    sqlite3_bind_text(statement, 2, opponent.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 3, opponent.score);
    sqlite3_bind_int(statement, 4, opponent.vipLevel);
    sqlite3_bind_int(statement, 5, opponent.endlessScore);
    const int result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    ASSERT_EQ(result, SQLITE_DONE) << sqlite3_errmsg(rankFile());
  }
}

// Opponents with the ids 2, 3, ... and the scores given, named "opponent<id>".
inline void replaceOpponentScores(const std::vector<int>& scores) {
  std::vector<Opponent> opponents;
  for (size_t i = 0; i < scores.size(); ++i) {
    const int id = static_cast<int>(i) + 2;
    opponents.push_back({id, "opponent" + std::to_string(id), scores[i]});
  }
  replaceOpponents(opponents);
}

inline void setPlayer(int score, int endlessScore = 0) {
  run(rankFile(), "UPDATE Rank SET score = ?1, endlessScore = ?2 WHERE id = 1",
      {score, endlessScore});
}

// A configuration dictionary value, set before the rules first read it.
inline void setConfigValue(const std::string& key, const std::string& value) {
  const auto answer = testing_support::queryFirstText(
      DataBaseService::getInstance()->getConnet(true),
      "UPDATE NavicatDictionaryInfo SET value = ?1 WHERE key = ?2 RETURNING id", {value, key});
  ASSERT_TRUE(answer.hasRow) << key << " " << answer.error;
}

}  // namespace ladder_fixture
