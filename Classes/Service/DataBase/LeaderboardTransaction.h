// A transaction on the leaderboard file ("RankList.db") while it lives, so that the statements
// of one step (a growth step, an endless reset, a day's world-boss scores, a ladder reshuffle)
// reach the file together, with one disk sync:
//
//   LeaderboardTransaction transaction;
//   ... statements on the leaderboard connection ...
//   if (!transaction.commit()) LOG_ERROR(...);
//
// A scope left without `commit` is rolled back. Opened inside a transaction already running on
// the file, the scope joins it: it neither begins nor ends anything, and `commit` answers true.
// When the file is not open, or BEGIN fails (logged), the scope is not open and each statement
// runs on its own. Lives on the stack of one step. GL thread only.
#pragma once

struct sqlite3;

class LeaderboardTransaction {
 public:
  LeaderboardTransaction();
  ~LeaderboardTransaction();
  LeaderboardTransaction(const LeaderboardTransaction&) = delete;
  LeaderboardTransaction& operator=(const LeaderboardTransaction&) = delete;

  // Whether this scope began a transaction that it still has to end.
  bool isOpen() const { return open_; }
  // Ends the scope keeping its statements; false (logged, rolled back) when the file refused.
  [[nodiscard]] bool commit();

 private:
  bool run(const char* sql);

  sqlite3* db_ = nullptr;
  bool open_ = false;
};
