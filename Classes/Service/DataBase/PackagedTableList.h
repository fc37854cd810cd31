// The tables a packaged database file holds, written by the build beside the file as
// "<file>.tables": one table name a line, in name order, SQLite's own tables left out.
//
// The game checks every database it opens for the tables of its packaged file. Reading them
// from the packaged file itself means opening it and having SQLite parse its whole schema; the
// list beside it is a few hundred bytes of text. A packaged file without a readable list has its
// tables read from the file, as before. Depends on the standard library only, so the build tool
// shares it. Stateless; any thread.
#pragma once

#include <string>
#include <vector>

class PackagedTableList {
 public:
  // The path of the list beside a database file.
  [[nodiscard]] static std::string pathOf(const std::string& dataBasePath);
  // The list's text for the tables (given in name order).
  [[nodiscard]] static std::string toText(const std::vector<std::string>& tables);
  // The tables listed beside the database file; false, `tables` untouched, when there is no
  // list, or one that is not a list of names in name order.
  [[nodiscard]] static bool readFor(const std::string& dataBasePath,
                                    std::vector<std::string>& tables);
};
