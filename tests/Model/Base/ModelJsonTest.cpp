#include "Model/Base/ModelJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "Model/Base/SampleRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class ModelJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelBase::setNestedRecordLoader(
        [this](ModelBase* record, int id) { loads_.emplace_back(record->getClassName(), id); });
  }
  void TearDown() override {
    ModelBase::setNestedRecordLoader(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  static rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
  }

  // Brackets nested `levels` deep around an empty object: {"items":[{"items":[{}]}]} for 2.
  static std::string nestedItems(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{\"items\":[";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  }

  std::vector<std::pair<std::string, int>> loads_;
};

TEST_F(ModelJsonTest, ARecordRoundTripsWithNestedRecordsArraysListsAnd64BitIntegers) {
  SampleRecord source;
  source.id = 7;
  source.name = "seven \"quoted\" \xc3\xa9";
  source.big = std::numeric_limits<std::int64_t>::min();
  source.numbers = {1, -2, 3};
  source.words = {"a", ""};
  source.getNested()->id = 70;
  source.getNested()->label = "inner";
  source.getConfig()->id = 5;
  for (int i = 0; i < 2; ++i) {
    auto* element = new SampleNested();
    element->id = 100 + i;
    element->label = "item" + std::to_string(i);
    source.items.pushBack(element);
    element->release();
  }
  std::string out;
  const std::string text = source.serialize(out);
  EXPECT_EQ(text, out);
  EXPECT_EQ(text.find(' '), text.find("seven") + 5) << "compact: the only blank is the name's";

  SampleRecord copy;
  ASSERT_TRUE(copy.deSerialize(text));
  EXPECT_EQ(copy.id.getValue(), 7);
  EXPECT_EQ(copy.name, source.name);
  EXPECT_EQ(copy.big, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(copy.numbers, source.numbers);
  EXPECT_EQ(copy.words, source.words);
  EXPECT_EQ(copy.getNested()->id.getValue(), 70);
  EXPECT_EQ(copy.getNested()->label, "inner");
  ASSERT_EQ(copy.items.size(), 2);
  EXPECT_EQ(copy.item(1)->id.getValue(), 101);
  EXPECT_EQ(copy.item(1)->label, "item1");
  // The nested configuration record is read again by its id.
  ASSERT_EQ(loads_.size(), 1u);
  EXPECT_EQ(loads_[0], std::make_pair(std::string("SampleConfigInfo"), 5));
}

TEST_F(ModelJsonTest, SixtyFourBitIntegersRoundTripExactly) {
  const std::int64_t values[] = {std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(),
                                 9007199254740993,  // 2^53 + 1: no double holds it
                                 -1, 0};
  for (std::int64_t value : values) {
    SampleRecord source;
    source.big = value;
    SampleRecord copy;
    ASSERT_TRUE(copy.deSerialize(source.serialize()));
    EXPECT_EQ(copy.big, value);
  }
}

TEST_F(ModelJsonTest, SerializeWritesOnlyWhatTheRulesWrite) {
  SampleRecord record;
  record.id = 3;
  record.speed = 1.5f;
  record.flag = true;
  rapidjson::Document document = parsed(record.serialize());
  ASSERT_TRUE(document.IsObject());
  EXPECT_EQ(document["id"].GetInt(), 3);
  EXPECT_FALSE(document.HasMember("name")) << "an empty string writes no member";
  EXPECT_FALSE(document.HasMember("speed"));
  EXPECT_FALSE(document.HasMember("flag"));
  EXPECT_FALSE(document.HasMember("lazy")) << "a null nested record writes no member";
  ASSERT_TRUE(document["items"].IsArray());
  EXPECT_EQ(document["items"].Size(), 0u);
  EXPECT_EQ(document["nested"]["id"].GetInt(), 0);
}

TEST_F(ModelJsonTest, WhatSerializeWritesOfADeepChainDeSerializeReads) {
  // A chain of records through "lazy", each also holding one array element.
  SampleRecord head;
  SampleRecord* link = &head;
  for (int i = 0; i < 2 * ModelBase::kMaxNestingDepth; ++i) {
    auto* element = new SampleNested();
    link->items.pushBack(element);
    element->release();
    auto* next = new SampleRecord();
    link->lazy = next;
    link = next;
  }
  testing_support::LogCapture log;
  const std::string text = head.serialize();
  EXPECT_TRUE(log.contains("are not written"));
  SampleRecord copy;
  EXPECT_TRUE(copy.deSerialize(text));
}

TEST_F(ModelJsonTest, SerializeWithItemAddsToAnObjectOnly) {
  SampleNested record;
  record.id = 2;
  rapidjson::Document document(rapidjson::kObjectType);
  document.AddMember("command", "x", document.GetAllocator());
  record.serializeWithItem(document, document.GetAllocator());
  EXPECT_EQ(document.MemberCount(), 2u);
  EXPECT_EQ(document["id"].GetInt(), 2);

  rapidjson::Value array(rapidjson::kArrayType);
  testing_support::LogCapture log;
  record.serializeWithItem(array, document.GetAllocator());
  EXPECT_TRUE(array.Empty());
  EXPECT_TRUE(log.contains("needs a JSON object"));
}

TEST_F(ModelJsonTest, MissingNullAndMistypedMembersGiveTheReadersDefaults) {
  SampleRecord record;
  record.id = 5;
  record.big = 5;
  record.name = "kept?";
  record.getNested()->id = 5;
  ASSERT_TRUE(record.deSerialize(
      std::string("{\"big\":null,\"name\":12,\"numbers\":[4,null,\"x\"],\"words\":[\"w\",3]}")));
  EXPECT_EQ(record.id.getValue(), -1);
  EXPECT_EQ(record.big, -1);
  EXPECT_EQ(record.name, "");
  EXPECT_EQ(record.numbers, (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(record.words, (std::vector<std::string>{"w", ""}));
  EXPECT_EQ(record.getNested()->id.getValue(), -1);
  EXPECT_EQ(record.getNested()->label, "");

  ASSERT_TRUE(record.deSerialize(std::string("{\"id\":4294967296,\"big\":1.5}")));
  EXPECT_EQ(record.id.getValue(), -1);
  EXPECT_EQ(record.big, -1);
}

TEST_F(ModelJsonTest, ReadingAnArrayAppendsToWhatIsThere) {
  SampleRecord record;
  const std::string text = "{\"items\":[{\"id\":1},{\"id\":2},3]}";
  ASSERT_TRUE(record.deSerialize(text));
  ASSERT_TRUE(record.deSerialize(text));
  ASSERT_EQ(record.items.size(), 4);
  EXPECT_EQ(record.item(3)->id.getValue(), 2);
  EXPECT_EQ(record.item(0)->getReferenceCount(), 1u) << "the array holds the only reference";
}

TEST_F(ModelJsonTest, AnArrayOfAClassThatIsNotRegisteredIsSkipped) {
  class Orphans : public ModelBase {
   public:
    Orphans() { setProperty("items", DataType::MODEL_ARRAY, &items, "NoSuchRecord"); }
    ModelArray items;
  };
  Orphans record;
  testing_support::LogCapture log;
  EXPECT_TRUE(record.deSerialize(std::string("{\"items\":[{\"id\":1}]}")));
  EXPECT_TRUE(record.items.empty());
  EXPECT_TRUE(log.contains("NoSuchRecord"));
}

TEST_F(ModelJsonTest, RefusedTextLeavesTheRecordUnchanged) {
  struct Case {
    const char* why;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut short", "{\"id\":1"},
      {"not an object", "[1,2]"},
      {"a bare number", "12"},
      {"trailing text", "{\"id\":1} x"},
      {"bad literal", "{\"id\":nul}"},
      {"unterminated brackets", std::string(100000, '[')},
      {"too deep", nestedItems(ModelBase::kMaxNestingDepth)},
      {"deep elsewhere", "{\"other\":" + std::string(200000, '[') + std::string(200000, ']') + "}"},
      {"too long", "{\"name\":\"" + std::string(ModelBase::kMaxJsonTextBytes, 'a') + "\"}"},
  };
  for (const Case& c : cases) {
    SampleRecord record;
    record.id = 7;
    record.name = "seven";
    testing_support::LogCapture log;
    EXPECT_FALSE(record.deSerialize(c.text)) << c.why;
    EXPECT_EQ(record.id.getValue(), 7) << c.why;
    EXPECT_EQ(record.name, "seven") << c.why;
    EXPECT_TRUE(record.items.empty()) << c.why;
    EXPECT_TRUE(log.contains("ModelBase::deSerialize")) << c.why;
  }
}

TEST_F(ModelJsonTest, TextAtTheLimitsIsRead) {
  SampleRecord deep;
  ASSERT_TRUE(deep.deSerialize(nestedItems(ModelBase::kMaxNestingDepth / 2 - 1)));
  EXPECT_EQ(deep.items.size(), 1);

  const std::string frame = "{\"name\":\"\"}";
  SampleRecord longest;
  ASSERT_TRUE(longest.deSerialize(
      "{\"name\":\"" + std::string(ModelBase::kMaxJsonTextBytes - frame.size(), 'a') + "\"}"));
  EXPECT_EQ(longest.name.size(), ModelBase::kMaxJsonTextBytes - frame.size());
}

TEST_F(ModelJsonTest, AParsedValueThatIsNotAnObjectIsRefused) {
  rapidjson::Document document = parsed("[{\"id\":1}]");
  SampleNested record;
  record.id = 3;
  testing_support::LogCapture log;
  EXPECT_FALSE(record.deSerialize(document));
  EXPECT_EQ(record.id.getValue(), 3);
  EXPECT_TRUE(record.deSerialize(document[0]));
  EXPECT_EQ(record.id.getValue(), 1);
}

TEST_F(ModelJsonTest, FitsDepthCountsTheValueItself) {
  struct Case {
    const char* text;
    int levels;
    bool fits;
  };
  const Case cases[] = {
      {"1", 0, true},
      {"{}", 0, false},
      {"{}", 1, true},
      {"[[1]]", 1, false},
      {"[[1]]", 2, true},
      {"{\"a\":[{}]}", 2, false},
      {"{\"a\":[{}]}", 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModelJson::fitsDepth(parsed(c.text), c.levels), c.fits)
        << c.text << " in " << c.levels;
  }
}

}  // namespace
