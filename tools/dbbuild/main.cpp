// dbbuild: builds one SQLite database file from an ordered list of SQL text files.
//
//   dbbuild <output.db> <file.sql>...
//
// The files run in the order given, statement by statement, inside one transaction, on a new
// database written next to the output as "<output>.part" and renamed into place only when every
// statement succeeded. The first failing statement stops the build with "<file>:<line>: <message>"
// on standard error and exit status 1; no output file is left behind then, so a broken build can
// never leave a stale or half-built database in the package.
//
// A built database must pass SQLite's whole integrity check; its fingerprint (see
// DataBaseFingerprint) is then written beside it as "<output>.fingerprint", so that the game
// installs these very bytes without checking them again, and its tables as "<output>.tables"
// (see PackagedTableList), so that the game need not open it to learn them. A failed build
// leaves neither.
#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Service/DataBase/DataBaseFingerprint.h"
#include "Service/DataBase/PackagedTableList.h"

namespace {

// Written into every built file, so that even a database without tables is a real SQLite file
// and can be recognised as one of ours ("GWDN").
constexpr int kApplicationId = 0x4757444E;

bool readWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int lineAt(const std::string& text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line;
  }
  return line;
}

size_t skipBlanks(const std::string& text, size_t offset) {
  while (offset < text.size() && std::isspace(static_cast<unsigned char>(text[offset]))) ++offset;
  return offset;
}

// Runs one prepared statement to its end; rows a statement answers are ignored.
int stepToEnd(sqlite3_stmt* statement) {
  int result = sqlite3_step(statement);
  while (result == SQLITE_ROW) result = sqlite3_step(statement);
  return result;
}

bool runScript(sqlite3* db, const std::string& path, const std::string& text) {
  const char* begin = text.c_str();
  const char* rest = begin;
  while (*rest) {
    size_t offset = skipBlanks(text, static_cast<size_t>(rest - begin));
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int result = sqlite3_prepare_v2(db, rest, -1, &statement, &tail);
    if (result == SQLITE_OK && statement)
      result = stepToEnd(statement);
    sqlite3_finalize(statement);
    if (result != SQLITE_OK && result != SQLITE_DONE) {
      std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), lineAt(text, offset), sqlite3_errmsg(db));
      return false;
    }
    if (tail == rest)
      break;
    rest = tail;
  }
  return true;
}

bool execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
    return true;
  std::fprintf(stderr, "dbbuild: %s: %s\n", sql, message ? message : "unknown error");
  sqlite3_free(message);
  return false;
}

bool buildInto(sqlite3* db, int fileCount, char** files) {
  std::string setId = "PRAGMA application_id = " + std::to_string(kApplicationId);
  if (!execute(db, setId.c_str()) || !execute(db, "BEGIN"))
    return false;
  for (int i = 0; i < fileCount; ++i) {
    std::string text;
    if (!readWholeFile(files[i], text)) {
      std::fprintf(stderr, "dbbuild: cannot read %s\n", files[i]);
      return false;
    }
    if (!runScript(db, files[i], text))
      return false;
  }
  return execute(db, "COMMIT");
}

// SQLite's whole check of the built file: every page, and every index against its table.
bool passesIntegrityCheck(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  bool whole =
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW;
  const unsigned char* answer = whole ? sqlite3_column_text(statement, 0) : nullptr;
  whole = answer && std::string(reinterpret_cast<const char*>(answer)) == "ok";
  if (!whole)
    std::fprintf(stderr, "dbbuild: the built file fails the integrity check: %s\n",
                 answer ? reinterpret_cast<const char*>(answer) : sqlite3_errmsg(db));
  sqlite3_finalize(statement);
  return whole;
}

// Writes the text into the file at the path, through a partial file renamed into place.
bool writeBeside(const std::string& path, const std::string& text) {
  const std::string partial = path + ".part";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "dbbuild: cannot write %s\n", path.c_str());
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

// The tables of the built file, SQLite's own left out, in name order.
bool writeTableList(sqlite3* db, const std::string& output) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db,
                                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                  "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                                  -1, &statement, nullptr);
  std::vector<std::string> tables;
  while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    result = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  if (result != SQLITE_DONE) {
    std::fprintf(stderr, "dbbuild: cannot list the tables: %s\n", sqlite3_errmsg(db));
    return false;
  }
  return writeBeside(PackagedTableList::pathOf(output), PackagedTableList::toText(tables));
}

// Writes the fingerprint of the built file's bytes into the record beside the output.
bool writeFingerprint(const std::string& built, const std::string& output) {
  DataBaseFingerprint fingerprint;
  if (!DataBaseFingerprint::ofFile(built, fingerprint)) {
    std::fprintf(stderr, "dbbuild: cannot read %s\n", built.c_str());
    return false;
  }
  return writeBeside(DataBaseFingerprint::recordPathOf(output), fingerprint.toText() + '\n');
}

bool build(const std::string& output, int fileCount, char** files) {
  const std::string partial = output + ".part";
  std::remove(partial.c_str());
  sqlite3* db = nullptr;
  bool built = sqlite3_open_v2(partial.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr) == SQLITE_OK;
  if (!built)
    std::fprintf(stderr, "dbbuild: cannot create %s: %s\n", partial.c_str(),
                 db ? sqlite3_errmsg(db) : "out of memory");
  built = built && buildInto(db, fileCount, files) && passesIntegrityCheck(db) &&
          writeTableList(db, output);
  built = (sqlite3_close(db) == SQLITE_OK) && built;
  built = built && writeFingerprint(partial, output);
  if (built && std::rename(partial.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "dbbuild: cannot rename %s to %s\n", partial.c_str(), output.c_str());
    built = false;
  }
  if (!built) {
    std::remove(partial.c_str());
    std::remove(output.c_str());
    std::remove(DataBaseFingerprint::recordPathOf(output).c_str());
    std::remove(PackagedTableList::pathOf(output).c_str());
  }
  return built;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dbbuild <output.db> <file.sql>...\n");
    return 2;
  }
  return build(argv[1], argc - 2, argv + 2) ? 0 : 1;
}
