// Reading table descriptions: columns with their kinds, names and options, and every fault
// reported with its file and line so that a broken description generates nothing.
#include "recordgen/DescriptionParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using recordgen::Column;
using recordgen::ColumnKind;
using recordgen::Description;
using recordgen::DescriptionParser;

const std::string kHeader = "folder Model/Config\nschema Grimwarden_info\n";

// Parses one file and validates it; answers whether both passed.
bool parse(const std::string& text, Description& description, DescriptionParser& parser) {
  // The result is kept and validate stands first in the && below, so validation runs even after a
  // failed parse and its faults are gathered too.
  const bool parsed = parser.parseFile(text, "Test.tables", description);
  return parser.validate(description) && parsed;
}

// Looks through all errors rather than the first, since one fault can raise several: a column hp
// described twice also repeats its accessors.
bool anyErrorContains(const DescriptionParser& parser, const std::string& text) {
  for (const std::string& error : parser.errors()) {
    if (error.find(text) != std::string::npos)
      return true;
  }
  return false;
}

TEST(DescriptionParser, ReadsColumnsWithTheirKindsNamesAndOptions) {
  Description description;
  DescriptionParser parser;
  ASSERT_TRUE(parse(kHeader + "table WingmanMoveInfo\n"
                              "  doc Following the character.\n"
                              "  int id\n"
                              "  int \"maxFloat \" accessor=MaxFloat\n"
                              "  float growthAtk\n"
                              "  text switchs fresh=\"0\"\n"
                              "  int item1 no-accessors\n"
                              "  int morvek accessor=ReorderId channel\n"
                              "  int soulId not-column\n"
                              "  int type column-only\n"
                              "  nested TriggerInfo winTrigger\n"
                              "  declare int getItemNum() const;\n"
                              "table TriggerInfo\n"
                              "  int id fresh=-1\n",
                    description, parser))
      << (parser.errors().empty() ? "" : parser.errors()[0]);
  ASSERT_EQ(description.tables.size(), 2u);
  const auto& columns = description.tables[0].columns;
  // Nine lines describe columns; the doc and declare lines go into lists of their own and must not
  // shift these indexes.
  ASSERT_EQ(columns.size(), 9u);

  EXPECT_EQ(columns[1].name, "maxFloat ");
  // The trailing blank belongs to the column's name but cannot be part of a C++ member name.
  EXPECT_EQ(columns[1].memberName(), "maxFloat_");
  EXPECT_EQ(columns[1].accessorStem, "MaxFloat");
  EXPECT_EQ(columns[2].kind, ColumnKind::Float);
  EXPECT_EQ(columns[2].accessorStem, "GrowthAtk") << "the column name with an upper-case first";
  // A text column's fresh value keeps its quotes; only the column name is unquoted.
  EXPECT_EQ(columns[3].fresh, "\"0\"");
  EXPECT_FALSE(columns[4].hasGetter || columns[4].hasSetter);
  EXPECT_TRUE(columns[4].registered);
  EXPECT_TRUE(columns[5].channel);
  // not-column takes the value out of the table but leaves its member and getter, while
  // column-only below does the reverse.
  EXPECT_FALSE(columns[6].registered || columns[6].isTableColumn);
  EXPECT_TRUE(columns[6].hasGetter);
  EXPECT_TRUE(columns[7].isTableColumn);
  EXPECT_FALSE(columns[7].registered || columns[7].hasMember);
  EXPECT_EQ(columns[8].kind, ColumnKind::Nested);
  EXPECT_EQ(columns[8].nestedClass, "TriggerInfo");
  // The table stores the nested record's id, so the SQL name differs from the described one, and
  // index lines must use it.
  EXPECT_EQ(columns[8].sqlName(), "winTrigger_id");
  EXPECT_EQ(description.tables[0].declarations.size(), 1u);
  EXPECT_EQ(description.tables[0].doc.size(), 1u);
  EXPECT_EQ(description.tables[1].columns[0].fresh, "-1");
}

TEST(DescriptionParser, EveryFaultIsReportedWithItsLine) {
  const struct {
    const char* body;
    const char* expected;
  } cases[] = {
      {"table A\n  int id\n  double speed\n", "Test.tables:5: unknown word 'double'"},
      {"table A\n  int id\n  text name channel\n", "option 'channel' does not fit"},
      {"table A\n  int id\n  int count generic\n", "option 'generic' does not fit"},
      {"table A\n  int id\n  text name fresh=0\n", "option 'fresh=0' does not fit"},
      {"table A\n  int id\n  int count fresh=1.5\n", "option 'fresh=1.5' does not fit"},
      {"table A\n  int id\n  int hp\n  int hp\n", "A.hp: the column is described twice"},
      {"table A\n  int id\n  int ssDrop\n  int other accessor=SsDrop\n",
       "another column has the same accessors"},
      {"table A\n  int id\n  int item1 no-accessors\n  int other accessor=Item1\n",
       "A.other: another column has the same name constant"},
      {"table A\n  int hp\n", "A: no integer column \"id\""},
      {"table A\n  int id\n  nested Missing part\n", "A.part: no table Missing"},
      {"table A\n  int id\n  nested B b\ntable B\n  int id\n  nested A a\n", "holds itself"},
      {"  int id\n", "'int' outside a table"},
      {"table A\n  int id\n  index\n", "index takes one or more columns"},
      {"table A\n  int id\n  int soulId not-column\n  index soulId\n",
       "A: no column \"soulId\" to index"},
  };
  for (const auto& c : cases) {
    Description description;
    DescriptionParser parser;
    EXPECT_FALSE(parse(kHeader + c.body, description, parser)) << c.body;
    EXPECT_TRUE(anyErrorContains(parser, c.expected))
        << c.body << "\nfirst error: " << (parser.errors().empty() ? "" : parser.errors()[0]);
  }
}

TEST(DescriptionParser, TablesNeedTheirFolderAndSchemaFirst) {
  Description description;
  DescriptionParser parser;
  // The refused table line opens no table, so the "int id" line after it adds a second error,
  // "outside a table".
  EXPECT_FALSE(parse("table A\n  int id\n", description, parser));
  EXPECT_TRUE(anyErrorContains(parser, "folder and schema come before tables"));
}

TEST(DescriptionParser, ATableDescribedInTwoFilesIsAFault) {
  Description description;
  DescriptionParser parser;
  // Each file is valid alone, so both parses pass; only validate compares tables across files.
  EXPECT_TRUE(parser.parseFile(kHeader + "table A\n  int id\n", "One.tables", description));
  EXPECT_TRUE(parser.parseFile(kHeader + "table A\n  int id\n", "Two.tables", description));
  EXPECT_FALSE(parser.validate(description));
  EXPECT_TRUE(anyErrorContains(parser, "Two.tables:3: A: the table is described twice"));
}

}  // namespace
