// The typed finder of a record class: one lookup per registered column a row can be looked up
// by, taking the column's value type, in the database layer's folder.
#include "recordgen/FinderWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "recordgen/DescriptionParser.h"

namespace {

recordgen::Table describeGunInfo() {
  recordgen::Description description;
  recordgen::DescriptionParser parser;
  const bool parsed = parser.parseFile(
      "folder Model/Config\nschema Grimwarden_info\n"
      "table GunInfo\n"
      "  int id\n"
      "  text key\n"
      "  int need_num accessor=NeedNum\n"
      "  nested TriggerInfo winTrigger\n"
      "  float speed\n"
      "  int64 stamp\n"
      "  int type column-only\n"
      "  int soulId not-column\n"
      "table TriggerInfo\n"
      "  int id\n",
      "Test.tables", description);
  EXPECT_TRUE(parsed && parser.validate(description));
  return description.tables[0];
}

TEST(FinderWriter, WritesOneTypedLookupPerKeyColumnInTheDatabaseLayer) {
  const std::string header = recordgen::FinderWriter::header(describeGunInfo());

  const struct {
    const char* declaration;
    const char* constant;
  } lookups[] = {
      {"[[nodiscard]] static Lookup<GunInfo> byId(int value, Cache cache = Cache::kUse)",
       "GunInfo::kId"},
      {"[[nodiscard]] static Lookup<GunInfo> byKey(const std::string& value, Cache cache = "
       "Cache::kUse)",
       "GunInfo::kKey"},
      {"[[nodiscard]] static Lookup<GunInfo> byNeedNum(int value, Cache cache = Cache::kUse)",
       "GunInfo::kNeedNum"},
      // A nested record is looked up by the id its column holds.
      {"[[nodiscard]] static Lookup<GunInfo> byWinTrigger(int value, Cache cache = Cache::kUse)",
       "GunInfo::kWinTrigger"},
  };
  for (const auto& lookup : lookups) {
    const std::size_t at = header.find(lookup.declaration);
    ASSERT_NE(at, std::string::npos) << lookup.declaration << "\n" << header;
    EXPECT_NE(header.find("return find(" + std::string(lookup.constant) + ", value, cache);", at),
              std::string::npos)
        << lookup.declaration;
  }
  for (const char* none : {"bySpeed", "byStamp", "byType", "bySoulId"})
    EXPECT_EQ(header.find(none), std::string::npos) << none;
  EXPECT_NE(header.find("class GunInfoFinder : public RecordFinder<GunInfo> {\n public:\n"),
            std::string::npos);
  EXPECT_NE(header.find("#include \"Model/Config/GunInfo.h\""), std::string::npos);
  // The database layer's folder: the finder runs SQL, so it must not lie beside the record.
  EXPECT_EQ(recordgen::FinderWriter::path(describeGunInfo()),
            "Service/DataBase/Finders/GunInfoFinder.h");
}

}  // namespace
