// The CREATE TABLE statements written from a description: table columns only, nested records
// as "<name>_id", quoted identifiers, and the id kind of the database.
#include "recordgen/SchemaWriter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "recordgen/DescriptionParser.h"

namespace {

// Turns one fixed description into SQL through SchemaWriter and checks the text, then runs it in
// SQLite. The helper describe varies only the schema line, so the same two tables can belong to
// either database, with or without autoincrement. Its columns cover the cases that change the SQL:
// a name with a trailing blank, a member that is no column, a column without a member, a nested
// record and indexes over one and two columns.
recordgen::Description describe(const std::string& schemaLine) {
  recordgen::Description description;
  recordgen::DescriptionParser parser;
  const bool parsed = parser.parseFile("folder Model/Config\n" + schemaLine +
                                           "\ntable GunInfo\n"
                                           "  int id\n"
                                           "  float speed\n"
                                           "  text \"maxFloat \"\n"
                                           "  int soulId not-column\n"
                                           "  int type column-only\n"
                                           "  nested FiredBulletsInfo firedBulletsInfo\n"
                                           "  index type\n"
                                           "  index speed firedBulletsInfo_id\n"
                                           "table FiredBulletsInfo\n"
                                           "  int id\n",
                                       "Test.tables", description);
  EXPECT_TRUE(parsed && parser.validate(description));
  return description;
}

TEST(SchemaWriter, WritesTheTableColumnsAndIndexesOfADescription) {
  // The temporary Description lives until the end of this statement, so the reference to its first
  // table holds while createTable runs.
  const std::string sql =
      recordgen::SchemaWriter::createTable(describe("schema Grimwarden_info").tables[0]);
  // Comparing the whole text also proves that soulId is absent and that columns keep their
  // described order. An index is named after its table and columns, joined by underscores.
  EXPECT_EQ(sql,
            "CREATE TABLE \"GunInfo\" (\n"
            "  \"id\" INTEGER PRIMARY KEY,\n"
            "  \"speed\" REAL,\n"
            "  \"maxFloat \" TEXT,\n"
            "  \"type\" INTEGER,\n"
            "  \"firedBulletsInfo_id\" INTEGER\n"
            ");\n"
            "CREATE INDEX \"GunInfo_type\" ON \"GunInfo\" (\"type\");\n"
            "CREATE INDEX \"GunInfo_speed_firedBulletsInfo_id\" ON \"GunInfo\" "
            "(\"speed\", \"firedBulletsInfo_id\");\n");
}

TEST(SchemaWriter, SaveTablesAssignIdsByAutoincrementAndTheSchemaRuns) {
  const recordgen::Description description = describe("schema Grimwarden autoincrement");
  const std::string sql = recordgen::SchemaWriter::write(description, "Grimwarden");
  EXPECT_NE(sql.find("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT"), std::string::npos);
  EXPECT_EQ(recordgen::SchemaWriter::write(description, "Grimwarden_info").find("CREATE"),
            std::string::npos)
      << "another database's schema lists none of these tables";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // sqlite3_exec runs every statement in the text, so a syntax error or an index on an unknown
  // column in either table would fail here.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace
