// SQL text that comes from outside the program (the Java side's save updates, the server's
// configuration updates), run under an SQLite authorizer that allows only row changes: INSERT,
// UPDATE and DELETE, and the reads they need, on the tables the file already has. ATTACH,
// PRAGMA, schema changes, transaction control and extension loading are refused.
//
// The caller holds the transaction around `run`: a refused or failing statement stops the run,
// and the caller rolls back. The tables the statements write are reported, so that the caller
// can drop their cached records once the change is committed (or rolled back).
//
// Stateless. GL thread only; the connection must be open.
#pragma once

#include <set>
#include <string>
#include <vector>

struct sqlite3;

class GuardedSql {
 public:
  // Runs the statements in order; false at the first one refused or failing (logged).
  // `changed` receives the names of the tables written, also those of a run that failed.
  [[nodiscard]] static bool run(sqlite3* db, const std::vector<std::string>& statements,
                                std::set<std::string>& changed);
};
