/*
 * Checks the JSON side of ModelBase: what serialize writes, what deSerialize accepts, and the
 * limits on length and nesting. Writing and reading are not mirror images, since several kinds are
 * read but never written, and a member missing from the text resets its property instead of
 * leaving it. The tests therefore look at each direction alone and then at round trips. The
 * fixture's loader only notes which nested records would be read again by id, and the helpers
 * build nested text and pick single members out of a result.
 */
#include "Model/Base/ModelJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Model/Base/SampleRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class ModelJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This loader records the request but leaves the record as it is, so ids seen in a test come
    // from the JSON alone.
    ModelBase::setNestedRecordLoader(
        [this](ModelBase* record, int id) { loads_.emplace_back(record->getClassName(), id); });
  }
  void TearDown() override {
    ModelBase::setNestedRecordLoader(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // A parse error marks the test as failed but does not stop it, so the caller still gets the
  // document back.
  static rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
  }

  // Brackets nested `levels` deep around an empty object: {"items":[{"items":[{}]}]} for 2.
  static std::string nestedItems(int levels) {
    // One level adds an object and an array, and the innermost object adds one more, so the text
    // is 2 * levels + 1 deep: 5 for 2 levels.
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{\"items\":[";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  }

  std::vector<std::pair<std::string, int>> loads_;
};

// The JSON text of one member of a serialized record; "none" when it writes no member.
std::string memberText(const std::string& text, const char* name) {
  // Parsing first makes the check independent of where the member stands in the text. Text that is
  // not an object is returned with a prefix, so the mismatch shows it.
  rapidjson::Document document;
  document.Parse(text.c_str());
  if (document.HasParseError() || !document.IsObject())
    return "not an object: " + text;
  auto found = document.FindMember(name);
  if (found == document.MemberEnd())
    return "none";
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  found->value.Accept(writer);
  return buffer.GetString();
}

// The array takes its own reference in pushBack, so the one from new is given up here and the
// array is left as sole owner.
void addItem(SampleRecord& record, int id, const std::string& label) {
  auto* element = new SampleNested();
  element->id = id;
  element->label = label;
  record.items.pushBack(element);
  element->release();
}

// The server reads these texts: integers, non-empty strings and arrays of records are written,
// every other kind writes no member whatever it holds.
TEST_F(ModelJsonTest, SerializeWritesEachPropertyKindAsTheServerReadsIt) {
  struct Case {
    const char* why;
    const char* property;
    std::function<void(SampleRecord&)> set;
    std::string expected;
  };
  // An integer is written even at 0, while an empty string is left out and an empty array gives
  // []. Inside arrays the same rules apply, so the element with an empty label has only its id.
  const Case cases[] = {
      {"an integer", "id", [](SampleRecord& r) { r.id = -7; }, "-7"},
      {"an integer at 0", "id", [](SampleRecord&) {}, "0"},
      {"a string", "name", [](SampleRecord& r) { r.name = "a \"b\""; }, "\"a \\\"b\\\"\""},
      {"an empty string", "name", [](SampleRecord&) {}, "none"},
      {"a float", "speed", [](SampleRecord& r) { r.speed = 1.5f; }, "none"},
      {"a boolean", "flag", [](SampleRecord& r) { r.flag = true; }, "none"},
      {"a 64-bit integer", "big", [](SampleRecord& r) { r.big = 5; }, "none"},
      {"a list of integers", "numbers",
       [](SampleRecord& r) {
         r.numbers = {1, 2};
       },
       "none"},
      {"a list of strings", "words", [](SampleRecord& r) { r.words = {"w"}; }, "none"},
      {"a nested record", "nested", [](SampleRecord& r) { r.getNested()->id = 70; }, "none"},
      {"a nested configuration record", "config", [](SampleRecord& r) { r.getConfig()->id = 5; },
       "none"},
      {"a null nested record", "lazy", [](SampleRecord&) {}, "none"},
      {"an empty array of records", "items", [](SampleRecord&) {}, "[]"},
      {"an array of records, each by the same rules", "items",
       [](SampleRecord& r) {
         addItem(r, 100, "");
         addItem(r, 101, "one");
       },
       "[{\"id\":100},{\"id\":101,\"label\":\"one\"}]"},
  };
  for (const Case& c : cases) {
    SampleRecord record;
    c.set(record);
    const std::string text = record.serialize();
    // Objects in rapidjson compare equal whatever the order of their members, so the one case with
    // two members in an object is compared as parsed values. The others have at most one member
    // per object and are compared as exact text.
    if (c.expected.find("\"label\"") != std::string::npos) {
      // The element's members may come in either order.
      rapidjson::Document written = parsed(memberText(text, c.property));
      rapidjson::Document expected = parsed(c.expected);
      EXPECT_TRUE(written == expected) << c.why << ": " << text;
    } else {
      EXPECT_EQ(memberText(text, c.property), c.expected) << c.why << ": " << text;
    }
  }
}

TEST_F(ModelJsonTest, SerializeWritesCompactTextIntoItsArgumentAndAnswersIt) {
  SampleNested record;
  record.id = 2;
  // Old content shows that the argument is replaced, not appended to.
  std::string out = "old";
  EXPECT_EQ(record.serialize(out), "{\"id\":2}");
  EXPECT_EQ(out, "{\"id\":2}");

  SampleRecord full;
  full.id = 1;
  full.name = "x";
  addItem(full, 3, "y");
  const std::string text = full.serialize();
  // None of the values used here contains a space, so white space found in the text could only
  // come from formatting.
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << text;
  EXPECT_TRUE(parsed(text) ==
              parsed("{\"id\":1,\"name\":\"x\",\"items\":[{\"id\":3,\"label\":\"y\"}]}"))
      << text;
}

TEST_F(ModelJsonTest, WhatSerializeWritesReadsBack) {
  SampleRecord source;
  source.id = 7;
  // The two bytes are a single non-ASCII character in UTF-8, which must come back unchanged.
  source.name = "seven \xc3\xa9";
  addItem(source, 100, "item0");
  addItem(source, 101, "item1");
  SampleRecord copy;
  ASSERT_TRUE(copy.deSerialize(source.serialize()));
  EXPECT_EQ(copy.id.getValue(), 7);
  EXPECT_EQ(copy.name, source.name);
  ASSERT_EQ(copy.items.size(), 2);
  EXPECT_EQ(copy.item(1)->id.getValue(), 101);
  EXPECT_EQ(copy.item(1)->label, "item1");
  // The source holds 0, but 64-bit integers are not written, so the reader sees no member and
  // stores its default of -1. A round trip does not preserve such fields.
  EXPECT_EQ(copy.big, -1) << "not written, so read as missing";
}

// Reading takes more kinds than writing gives: nested records, lists and 64-bit integers.
TEST_F(ModelJsonTest, DeSerializeReadsNestedRecordsListsAndSixtyFourBitIntegers) {
  SampleRecord record;
  ASSERT_TRUE(record.deSerialize(std::string(
      "{\"numbers\":[1,-2,3],\"words\":[\"a\",\"\"],\"nested\":{\"id\":70,\"label\":\"inner\"},"
      "\"config\":{\"id\":5}}")));
  EXPECT_EQ(record.numbers, (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(record.words, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(record.getNested()->id.getValue(), 70);
  EXPECT_EQ(record.getNested()->label, "inner");
  // The nested configuration record is read again by its id.
  ASSERT_EQ(loads_.size(), 1u);
  EXPECT_EQ(loads_[0], std::make_pair(std::string("SampleConfigInfo"), 5));

  // The two extremes and 2^53 + 1 show that the number is read as an integer throughout.
  const std::int64_t values[] = {std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(),
                                 9007199254740993,  // 2^53 + 1: no double holds it
                                 -1, 0};
  for (std::int64_t value : values) {
    SampleRecord wide;
    ASSERT_TRUE(wide.deSerialize("{\"big\":" + std::to_string(value) + "}"));
    EXPECT_EQ(wide.big, value);
  }
}

// The writer must stop at a depth the reader still accepts, or a record could produce text that it
// later refuses itself. Changing one limit means checking the other.
TEST_F(ModelJsonTest, WhatSerializeWritesOfADeepTreeDeSerializeReads) {
  // A chain of arrays, each holding one record that holds the next array.
  SampleTree root;
  SampleTree* link = &root;
  // Twice the limit makes sure the writer has to cut the chain.
  for (int i = 0; i < 2 * ModelBase::kMaxNestingDepth; ++i) {
    auto* child = new SampleTree();
    link->children.pushBack(child);
    // The parent's array now owns the child, so link stays valid for as long as root lives.
    child->release();
    link = child;
  }
  testing_support::LogCapture log;
  const std::string text = root.serialize();
  EXPECT_TRUE(log.contains("are not written"));
  SampleTree copy;
  EXPECT_TRUE(copy.deSerialize(text));
  EXPECT_EQ(copy.children.size(), 1);
}

// The record's members join those already in the object: "command" and "id" make 2, as the empty
// label is not written. Anything but an object is left untouched and logged as an error.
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
  testing_support::expectErrorLog("needs a JSON object");
  record.serializeWithItem(array, document.GetAllocator());
  EXPECT_TRUE(array.Empty());
  EXPECT_TRUE(log.contains("needs a JSON object"));
}

// A missing, null or mistyped member overwrites the old value: -1 for integers, empty for strings.
// Bad list elements become 0 or empty text and keep their place, so [4,null,"x"] is read as 4, 0,
// 0. A missing nested record is reset by the same rules.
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

  // 4294967296 is 2^32, one more than 32 bits can hold. It must give -1 and not wrap round to 0,
  // and 1.5 is not accepted as an integer either.
  ASSERT_TRUE(record.deSerialize(std::string("{\"id\":4294967296,\"big\":1.5}")));
  EXPECT_EQ(record.id.getValue(), -1);
  EXPECT_EQ(record.big, -1);
}

TEST_F(ModelJsonTest, ReadingAnArrayAppendsToWhatIsThere) {
  SampleRecord record;
  // The bare 3 is not an object and is skipped, so each read adds 2 records and two reads give 4.
  // The last one has id 2.
  const std::string text = "{\"items\":[{\"id\":1},{\"id\":2},3]}";
  ASSERT_TRUE(record.deSerialize(text));
  ASSERT_TRUE(record.deSerialize(text));
  ASSERT_EQ(record.items.size(), 4);
  EXPECT_EQ(record.item(3)->id.getValue(), 2);
  EXPECT_EQ(record.item(0)->getReferenceCount(), 1u) << "the array holds the only reference";
}

// An array needs a registered class to create its elements. Without one only that array is
// skipped, with an error logged, and the call still answers true.
TEST_F(ModelJsonTest, AnArrayOfAClassThatIsNotRegisteredIsSkipped) {
  class Orphans : public ModelBase {
   public:
    Orphans() { setProperty("items", DataType::MODEL_ARRAY, &items, "NoSuchRecord"); }
    ModelArray items;
  };
  Orphans record;
  testing_support::LogCapture log;
  testing_support::expectErrorLog("\"NoSuchRecord\" makes no record");
  EXPECT_TRUE(record.deSerialize(std::string("{\"items\":[{\"id\":1}]}")));
  EXPECT_TRUE(record.items.empty());
  EXPECT_TRUE(log.contains("NoSuchRecord"));
}

// Syntax, length and depth must all be checked before the first field is written. The case with
// trailing text shows why: its leading object is valid and would set id to 1.
TEST_F(ModelJsonTest, RefusedTextLeavesTheRecordUnchanged) {
  struct Case {
    const char* why;
    std::string text;
  };
  // Depth counts wherever it occurs, even under "other", which the record does not declare. The
  // long bracket runs would overflow the stack of a parser that recursed without a limit.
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
    // A fresh capture per case, so each refusal must log its own message.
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
  // Two levels of nesting per step plus the inner object give 2 * (N / 2 - 1) + 1, which is N - 1
  // for an even limit N and so must be accepted.
  ASSERT_TRUE(deep.deSerialize(nestedItems(ModelBase::kMaxNestingDepth / 2 - 1)));
  EXPECT_EQ(deep.items.size(), 1);

  // The text without its content is 11 bytes long. Filling the rest brings the whole to exactly
  // kMaxJsonTextBytes, so the limit itself is still allowed.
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
  // A value taken from inside a larger document is accepted as long as it is itself an object.
  EXPECT_TRUE(record.deSerialize(document[0]));
  EXPECT_EQ(record.id.getValue(), 1);
}

// A plain value needs no level, and each object or array needs one. {"a":[{}]} is object, array,
// object, so it fits in 3 levels but not in 2.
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
