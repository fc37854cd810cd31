// The record class's header: the constants it names its columns with (one per column of the
// table or registered property, named after the accessors, holding the column's exact name) and
// the getters of its nested records.
#include "recordgen/RecordWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "recordgen/DescriptionParser.h"

namespace {

recordgen::Description describe(const std::string& body) {
  recordgen::Description description;
  recordgen::DescriptionParser parser;
  const bool parsed = parser.parseFile("folder Model/Config\nschema Grimwarden_info\n" + body,
                                       "Test.tables", description);
  EXPECT_TRUE(parsed && parser.validate(description))
      << (parser.errors().empty() ? "" : parser.errors()[0]);
  return description;
}

std::string constant(const std::string& name, const std::string& value) {
  return "  static constexpr const char* " + name + " = \"" + value + "\";\n";
}

TEST(RecordWriter, NamesEveryColumnWithAConstant) {
  const recordgen::Description description = describe(
      "table GunInfo\n"
      "  int id\n"
      "  int need_num accessor=NeedNum\n"
      "  text \"maxFloat \"\n"
      "  int item1 no-accessors\n"
      "  int type column-only\n"
      "  int soulId not-column\n"
      "  nested TriggerInfo winTrigger\n"
      "table TriggerInfo\n"
      "  int id\n");
  const std::string header = recordgen::RecordWriter(description).header(description.tables[0]);

  const struct {
    const char* name;
    const char* value;
  } named[] = {
      {"kId", "id"},       {"kNeedNum", "need_num"}, {"kMaxFloat", "maxFloat "},
      {"kItem1", "item1"}, {"kType", "type"},        {"kWinTrigger", "winTrigger"},
  };
  for (const auto& column : named) {
    EXPECT_NE(header.find(constant(column.name, column.value)), std::string::npos)
        << column.name << "\n"
        << header;
  }
  EXPECT_EQ(header.find("kSoulId"), std::string::npos) << "a member that is no column";
  EXPECT_LT(header.find(" public:\n"), header.find(constant("kId", "id")))
      << "the constants are public";
}

// A nested record's getter answers the held record: a call that drops it does nothing, so the
// compiler is told to refuse it.
TEST(RecordWriter, DeclaresANestedRecordsGetterNodiscard) {
  const recordgen::Description description = describe(
      "table GunInfo\n"
      "  int id\n"
      "  nested TriggerInfo winTrigger\n"
      "table TriggerInfo\n"
      "  int id\n");
  const std::string header = recordgen::RecordWriter(description).header(description.tables[0]);

  EXPECT_NE(header.find("  [[nodiscard]] virtual TriggerInfo* getWinTrigger() const;\n"),
            std::string::npos)
      << header;
}

}  // namespace
