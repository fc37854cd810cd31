/*
 * Checks how ModelBase reads, writes, copies and destroys the properties a record class has
 * declared, using the sample records as subjects. The fixture replaces the nested record loader
 * with one that notes class name and id in loads_, so a test can tell whether a nested record
 * would have been fetched, without a database. The tests go from column text through typed access
 * to whole-record copies, then to ownership, cycles and creation by name. Unknown names and
 * mismatched kinds are expected to give neutral values, not failures.
 */
#include "Model/Base/ModelBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Model/Base/SampleRecords.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/NumberText.h"
#include "support/TestEnvironment.h"

namespace {

// Records every nested load and fills the record's "id" with the asked id, as the database
// would for an existing row.
class ModelBaseTest : public ::testing::Test {
 protected:
  // The loader is shared by all records and captures this fixture, so it must not outlive the
  // test; TearDown removes it.
  void SetUp() override {
    ModelBase::setNestedRecordLoader([this](ModelBase* record, int id) {
      loads_.emplace_back(record->getClassName(), id);
      record->getPropertyIntEncValue("id") = id;
    });
  }
  // Removes the loader before the fixture dies, then empties the pool so that records made in one
  // test are not carried into the next.
  void TearDown() override {
    ModelBase::setNestedRecordLoader(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  std::vector<std::pair<std::string, int>> loads_;
};

// A column whose name is the property itself sets integers, floats, strings and 64-bit integers.
// Booleans, lists and nested records ignore such text and keep their initial state.
TEST_F(ModelBaseTest, ColumnTextSetsEveryKindItCarries) {
  struct Case {
    const char* column;
    const char* text;
    const char* expected;  // the field afterwards, as text
  };
  // Integer text is read up to the first character that does not fit, so " -7x" gives -7 and "abc"
  // gives 0, and 99999999999 stops at the 32-bit maximum 2147483647. For floats, 1e40 is above the
  // largest float, about 3.4e38, and becomes infinity. 9007199254740993 is 2^53 + 1, which would
  // lose its last digit if it passed through a double.
  const Case cases[] = {
      {"id", "42", "42"},
      {"id", " -7x", "-7"},
      {"id", "abc", "0"},
      {"id", "99999999999", "2147483647"},
      {"speed", "1.500000", "1.5"},
      {"speed", "abc", "0"},
      {"speed", "1e40", "inf"},
      {"name", "hello", "hello"},
      {"name", "", ""},
      {"big", "9007199254740993", "9007199254740993"},
      {"big", "-9223372036854775808", "-9223372036854775808"},
      {"flag", "1", "0"},
      {"numbers", "1", "0"},
      {"nested", "3", "0"},
  };
  for (const Case& c : cases) {
    SampleRecord record;
    // A value other than empty, so that the case with empty text shows the string really is
    // overwritten.
    record.name = "before";
    record.setPropertyValue(c.column, std::string(c.text));
    std::string actual;
    const std::string column = c.column;
    if (column == "id")
      actual = std::to_string(record.id.getValue());
    if (column == "speed")
      actual = engine::shortestText(record.speed);
    if (column == "name")
      actual = record.name;
    if (column == "big")
      actual = std::to_string(record.big);
    if (column == "flag")
      actual = std::to_string(record.flag);
    if (column == "numbers")
      actual = std::to_string(record.numbers.size());
    if (column == "nested")
      actual = std::to_string(record.getNested()->id.getValue());
    EXPECT_EQ(actual, c.expected) << c.column << " <- [" << c.text << "]";
  }
  // The plain column "nested" must not trigger a load; only the form with "_id" does.
  EXPECT_TRUE(loads_.empty());
}

// The column must be the name of a nested record property followed by "_id". "speed_id" fails
// because speed is a float, "nestedid" because the underscore is missing, and text without a
// number still loads, with id 0.
TEST_F(ModelBaseTest, AnIdColumnOfANestedPropertyLoadsTheNestedRecord) {
  struct Case {
    const char* column;
    const char* text;
    int expectedLoads;
    const char* loadedClass;
    int loadedId;
  };
  const Case cases[] = {
      {"nested_id", "3", 1, "SampleNested", 3},
      {"config_id", "12", 1, "SampleConfigInfo", 12},
      {"nested_id", "x", 1, "SampleNested", 0},
      {"lazy_id", "5", 1, "SampleNested", 5},
      {"speed_id", "3", 0, "", 0},
      {"unknown_id", "3", 0, "", 0},
      {"nestedid", "3", 0, "", 0},
  };
  for (const Case& c : cases) {
    loads_.clear();
    SampleRecord record;
    // Kept to show that loading writes into the existing object, so pointers already taken from
    // the record stay valid.
    SampleNested* before = record.getNested();
    record.setPropertyValue(c.column, std::string(c.text));
    ASSERT_EQ(static_cast<int>(loads_.size()), c.expectedLoads) << c.column;
    if (c.expectedLoads == 1) {
      EXPECT_EQ(loads_[0].first, c.loadedClass) << c.column;
      EXPECT_EQ(loads_[0].second, c.loadedId) << c.column;
    }
    EXPECT_EQ(record.getNested(), before) << "the held record is filled, not replaced";
  }
}

TEST_F(ModelBaseTest, NestedRecordsAreNeverNull) {
  SampleRecord record;
  ModelBase* nested = record.getPropertyValue<ModelBase*>("nested");
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->getClassName(), "SampleNested");
  EXPECT_EQ(record.getConfig()->getClassName(), "SampleConfigInfo");
  // A class that left its nested record null gets one of the generic class when it is loaded.
  EXPECT_EQ(record.lazy, nullptr);
  // The class to create comes from the generic name SampleRecord gives when it declares "lazy".
  record.setPropertyValue("lazy_id", std::string("8"));
  ASSERT_NE(record.lazy, nullptr);
  EXPECT_EQ(record.lazy->getClassName(), "SampleNested");
  EXPECT_EQ(static_cast<SampleNested*>(record.lazy)->id.getValue(), 8);
}

TEST_F(ModelBaseTest, DestructionReleasesNestedRecords) {
  auto* record = new SampleRecord();
  SampleNested* nested = record->getNested();
  // The extra reference keeps the object alive past its owner, so its count can still be read. The
  // 1 found afterwards is this reference alone.
  nested->retain();
  record->setPropertyValue("lazy_id", std::string("1"));
  ModelBase* lazy = record->lazy;
  lazy->retain();
  record->release();
  EXPECT_EQ(nested->getReferenceCount(), 1u);
  EXPECT_EQ(lazy->getReferenceCount(), 1u);
  nested->release();
  lazy->release();
}

TEST_F(ModelBaseTest, TypedSettersAndGettersAnswerNeutralValuesForUnknownNames) {
  SampleRecord record;
  record.setPropertyValue("id", 17);
  record.setPropertyValue("name", 17);
  record.name = "text";
  record.speed = 2.5f;
  EXPECT_EQ(record.id.getValue(), 17);
  EXPECT_EQ(record.getPropertyValue<IntEnc>("id").getValue(), 17);
  EXPECT_EQ(record.getPropertyValue<std::string>("name"), "text");
  EXPECT_EQ(record.getPropertyValue<float>("speed"), 2.5f);
  // An integer property read as float is converted, 17 to 17.0, whereas reading a string property
  // as an integer below gives 0.
  EXPECT_EQ(record.getPropertyValue<float>("id"), 17.0f);
  // The answer is the address of the member itself, so changes made through it reach the record.
  EXPECT_EQ(record.getPropertyValue<ModelArray*>("items"), &record.items);

  EXPECT_EQ(record.getPropertyType("speed"), DataType::FLOAT);
  EXPECT_EQ(record.getPropertyType("missing"), DataType::UNKNOWN);
  EXPECT_EQ(record.getPropertyValue<IntEnc>("missing").getValue(), 0);
  EXPECT_EQ(record.getPropertyValue<IntEnc>("name").getValue(), 0);
  EXPECT_EQ(record.getPropertyValue<std::string>("missing"), "");
  EXPECT_EQ(record.getPropertyValue<ModelBase*>("missing"), nullptr);
  EXPECT_EQ(record.getPropertyValue<ModelBase*>("id"), nullptr);
  EXPECT_EQ(record.getPropertyValue<ModelArray*>("nested"), nullptr);
}

// The getter returns a reference even for an unknown name. A 5 written through it must be gone at
// the next lookup, or one bad name would change what other bad names read.
TEST_F(ModelBaseTest, TheSharedZeroOfAnUnknownIntegerNeverLeaks) {
  SampleRecord record;
  record.getPropertyIntEncValue("missing") = 5;
  EXPECT_EQ(record.getPropertyIntEncValue("other").getValue(), 0);
  record.getPropertyIntEncValue("id") = 6;
  EXPECT_EQ(record.id.getValue(), 6);
}

TEST_F(ModelBaseTest, SettingARecordOrAnArrayCopiesAndAppends) {
  SampleNested source;  // outlives the arrays that hold it
  SampleRecord record;
  source.id = 4;
  source.label = "four";
  // Setting a nested record copies the values into the held one, while an array keeps the very
  // pointers it was given.
  record.setPropertyValue("nested", &source);
  EXPECT_NE(record.getNested(), &source);
  EXPECT_EQ(record.getNested()->id.getValue(), 4);
  EXPECT_EQ(record.getNested()->label, "four");

  ModelArray more;
  more.pushBack(&source);
  more.pushBack(record.getNested());
  record.setPropertyValue("items", more);
  // Setting the same array twice shows that it appends: 2 elements and 2 more give 4, with no
  // check for duplicates.
  record.setPropertyValue("items", more);
  ASSERT_EQ(record.items.size(), 4);
  EXPECT_EQ(record.items.at(0), &source);
  // A record or an array aimed at a string property changes nothing, so name is still empty.
  record.setPropertyValue("name", more);
  record.setPropertyValue("name", &source);
  EXPECT_EQ(record.name, "");
}

TEST_F(ModelBaseTest, CopyWiteOtherCopiesValuesByName) {
  SampleRecord source;
  source.id = 9;
  source.name = "nine";
  source.speed = 0.75f;
  // The largest 64-bit value would not survive a detour through float or double, so it shows an
  // exact copy.
  source.big = std::numeric_limits<std::int64_t>::max();
  source.flag = true;
  source.numbers = {1};
  source.getNested()->id = 2;
  source.getNested()->label = "two";
  source.items.pushBack(source.getNested());

  SampleRecord copy;
  copy.copyWiteOther(&source);
  EXPECT_EQ(copy.id.getValue(), 9);
  EXPECT_EQ(copy.name, "nine");
  EXPECT_EQ(copy.speed, 0.75f);
  EXPECT_EQ(copy.big, std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(copy.flag);
  EXPECT_TRUE(copy.numbers.empty());
  EXPECT_TRUE(copy.items.empty());
  // The nested record is copied value by value, not shared, and needs no database.
  EXPECT_NE(copy.getNested(), source.getNested());
  EXPECT_EQ(copy.getNested()->id.getValue(), 2);
  EXPECT_EQ(copy.getNested()->label, "two");
  // Changing the source after the copy would show up in the copy if both held the same nested
  // record.
  source.getNested()->label = "changed";
  EXPECT_EQ(copy.getNested()->label, "two");
  EXPECT_TRUE(loads_.empty());
}

// Properties are matched by name and converted: 3.75 is cut to 3 and integer 4 becomes 4.0. Names
// the source lacks are reset, so "old" becomes empty, but a nested record the source lacks keeps
// its values, here id 5.
TEST_F(ModelBaseTest, CopyWiteOtherFromARecordWithOtherFieldsGivesNeutralValues) {
  SampleOther other;
  other.id = 3.75f;
  other.speed = 4;
  SampleRecord copy;
  copy.name = "old";
  copy.speed = 9.0f;
  copy.getNested()->id = 5;
  copy.copyWiteOther(&other);
  EXPECT_EQ(copy.id.getValue(), 3);
  EXPECT_EQ(copy.speed, 4.0f);
  EXPECT_EQ(copy.name, "");
  EXPECT_EQ(copy.big, 0);
  EXPECT_EQ(copy.getNested()->id.getValue(), 5);

  SampleOther back;
  back.copyWiteOther(&copy);
  EXPECT_EQ(back.id, 3.0f);

  testing_support::LogCapture log;
  copy.copyWiteOther(nullptr);
  EXPECT_TRUE(log.contains("copyWiteOther"));
}

// A subclass can rely on serializeEnd being called once per copy, as a place to refresh what it
// derives from the fields.
TEST_F(ModelBaseTest, CopyWiteOtherEndsWithSerializeEnd) {
  class Counting : public SampleNested {
   public:
    void serializeEnd() override { ++ends; }
    int ends = 0;
  };
  Counting target;
  SampleNested source;
  target.copyWiteOther(&source);
  EXPECT_EQ(target.ends, 1);
}

TEST_F(ModelBaseTest, ARecordThatHoldsItselfIsNotFollowedForever) {
  SampleRecord first;
  auto* second = new SampleRecord();
  // first.lazy -> second, second.lazy -> first: a cycle through nested records.
  first.lazy = second;
  second->lazy = &first;
  first.id = 1;
  {
    testing_support::LogCapture log;
    second->copyWiteOther(&first);
    EXPECT_TRUE(log.contains("nested deeper than"));
    EXPECT_EQ(second->id.getValue(), 1);
  }
  // Nested records write no member, so the cycle is not followed by serialize at all.
  EXPECT_EQ(first.serialize().find("lazy"), std::string::npos);
  {
    testing_support::LogCapture log;
    // Reaching the depth limit is not a failure: the call answers true and logs that the deeper
    // records are left unfilled.
    EXPECT_TRUE(first.deSerialize(std::string("{\"id\":4}")));
    EXPECT_TRUE(log.contains("are not filled"));
  }
  // The cycle must be cut before first is destroyed. Otherwise second, released by first, would in
  // turn release first, which lives on the stack and was never retained for this link.
  second->lazy = nullptr;
}

// The pool holds the only reference to a record made by name, so a caller that wants to keep it
// past the next clear must retain it.
TEST_F(ModelBaseTest, ModelBaseIsRegisteredAsAPlainRecord) {
  auto* made = ClassFactory::getInstance()->getClassByName<ModelBase>("ModelBase");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getClassName(), "ModelBase");
  EXPECT_EQ(ModelBase::CLAZZ, "ModelBase");
  EXPECT_TRUE(made->getReflectMap().empty());
  EXPECT_EQ(made->getReferenceCount(), 1u);
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(made));
}

TEST_F(ModelBaseTest, RecordClassesAnswerTheirRegisteredName) {
  for (const char* name : {"SampleRecord", "SampleNested", "SampleConfigInfo"}) {
    auto* made = ClassFactory::getInstance()->getClassByName<ModelBase>(name);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->getClassName(), name);
  }
  EXPECT_EQ(SampleRecord::CLAZZ, "SampleRecord");
}

}  // namespace
