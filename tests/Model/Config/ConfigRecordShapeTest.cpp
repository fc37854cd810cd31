// The shape the configuration records share and their described deviations: fresh values,
// nested records that are never null and load from their "_id" column, columns reached under
// unusual names, members without a column, and the independent copy of a volley.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/BuffUpgradeInfo.h"
#include "Model/Config/BulletInfo.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyAddArmatureInfo.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/ObjCharacterInfo.h"
#include "Model/Config/ReadyInfo.h"
#include "Model/Config/SwitchsInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/WingmanMoveInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class ConfigRecordShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stands in for the database: records the load and fills the id, as a found row would.
    ModelBase::setNestedRecordLoader([this](ModelBase* record, int id) {
      loads_.emplace_back(record, id);
      record->setPropertyValue("id", id);
    });
  }
  void TearDown() override {
    // The installed function captures this fixture, so it has to go before the fixture is
    // destroyed; a later load would otherwise use a dangling pointer.
    ModelBase::setNestedRecordLoader(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
  // The nested record handed to the loader and the id asked for, in call order.
  std::vector<std::pair<ModelBase*, int>> loads_;
};

TEST_F(ConfigRecordShapeTest, FreshRecordsHoldZeroEmptyOrTheirDescribedValue) {
  SwitchsInfo switchRow;
  EXPECT_EQ(switchRow.getSwitchs(), "0");
  EXPECT_EQ(switchRow.gettype(), 0);
  BuffUpgradeInfo buff;
  // The fresh id depends on the class: -1 here, but 0 for the nested TriggerInfo records below.
  EXPECT_EQ(buff.getId(), -1);
  EXPECT_FLOAT_EQ(buff.getGrowValue(), 0.0f);
  BulletInfo bullet;
  EXPECT_FLOAT_EQ(bullet.getAcceleration(), 0.0f) << "no member is left unset";
  EXPECT_EQ(bullet.getRes(), "");
}

TEST_F(ConfigRecordShapeTest, NestedRecordsExistFromTheStartEachOfItsOwn) {
  auto* stage = ClassFactory::getInstance()->getClassByName<CrossInfo>("CrossInfo");
  ASSERT_NE(stage, nullptr);
  // Distinct instances matter because each is filled in place from its own column. If two members
  // shared one record, the later load would overwrite the earlier one.
  TriggerInfo* triggers[] = {stage->getWinTrigger(), stage->getLoseTrigger(),
                             stage->getTargetTrigger()};
  for (TriggerInfo* trigger : triggers) {
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->getClassName(), "TriggerInfo");
    EXPECT_EQ(trigger->getId(), 0);
  }
  EXPECT_NE(triggers[0], triggers[1]);
  EXPECT_NE(triggers[1], triggers[2]);
  GunInfo gun;
  EXPECT_NE(gun.getFiredBulletsInfo(), gun.getXuliMaxFiredBulletsInfo());
}

// Each case pairs the "_id" column with the property that holds the nested record. Writing "42" to
// winTrigger_id must lead to one load, of the record already held as winTrigger, with the number
// 42.
TEST_F(ConfigRecordShapeTest, AnIdColumnFillsTheHeldNestedRecord) {
  const struct {
    const char* table;
    const char* column;
    const char* property;
  } cases[] = {{"CrossInfo", "winTrigger_id", "winTrigger"},
               {"CrossInfo", "targetTrigger_id", "targetTrigger"},
               {"GunInfo", "xuliMaxFiredBulletsInfo_id", "xuliMaxFiredBulletsInfo"},
               {"EnemyCureInfo", "addParticleInfo_id", "addParticleInfo"},
               {"RandomActionInfo", "triggerInfo_id", "triggerInfo"},
               {"ObjCharacterInfo", "buffUpgradeInfo_id", "buffUpgradeInfo"},
               {"WingmanPickupInfo", "dropPropInfo_id", "dropPropInfo"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    auto* record = ClassFactory::getInstance()->getClassByName<ModelBase>(c.table);
    // Taken before the column is set, so the checks below can tell filling in place from swapping
    // in a new record.
    ModelBase* held = record->getPropertyValue<ModelBase*>(c.property);
    // Drops the loads of earlier cases, and those of creating this record if there were some, so
    // the size check counts just the next call.
    loads_.clear();
    record->setPropertyValue(c.column, "42");
    ASSERT_EQ(loads_.size(), 1u);
    EXPECT_EQ(loads_[0].first, held) << "the record's own nested instance is filled";
    EXPECT_EQ(loads_[0].second, 42);
    EXPECT_EQ(record->getPropertyValue<ModelBase*>(c.property), held);
  }
}

// A null is refused, with the setter's name in the log, and the pointer held before stays. Code
// that reads the nested record can therefore rely on it being there. A non-null record is still
// accepted in its place.
TEST_F(ConfigRecordShapeTest, ANestedSetterRefusesNull) {
  testing_support::LogCapture log;
  CrossInfo stage;
  TriggerInfo* before = stage.getWinTrigger();
  stage.setWinTrigger(nullptr);
  EXPECT_EQ(stage.getWinTrigger(), before);
  EXPECT_TRUE(log.contains("setWinTrigger"));

  auto* replacement = ClassFactory::getInstance()->getClassByName<TriggerInfo>("TriggerInfo");
  replacement->setId(310101);
  stage.setWinTrigger(replacement);
  EXPECT_EQ(stage.getWinTrigger()->getId(), 310101);
}

TEST_F(ConfigRecordShapeTest, ColumnsWithUnusualNamesAndMembersWithoutColumns) {
  WingmanMoveInfo move;
  // The blank is part of the property name. Trimming it, here or in the registration, would break
  // the match with the column.
  move.setPropertyValue("maxFloat ", "40");
  EXPECT_EQ(move.getMaxFloat(), 40) << "the column carries a trailing blank";
  EXPECT_EQ(move.getPropertyType("maxFloat"), DataType::UNKNOWN);

  // The member works through its setter and getter but has no property under its name, so a row
  // cannot fill it by name.
  UserSkinImageInfo art;
  EXPECT_EQ(art.getPropertyType("soulId"), DataType::UNKNOWN);
  art.setSoulId(5);
  EXPECT_EQ(art.getSoulId(), 5);

  ReadyInfo item;
  // Setting an unregistered name must be harmless, and it must not add a property: the type is
  // still UNKNOWN afterwards.
  item.setPropertyValue("type", "1");
  EXPECT_EQ(item.getPropertyType("type"), DataType::UNKNOWN);

  EnemyAddArmatureInfo armature;
  armature.setPropertyValue("offsetZOrder", "3");
  EXPECT_EQ(armature.getOffsetZOrder(), 3) << "registered by its own setPropertys";
}

TEST_F(ConfigRecordShapeTest, AVolleyCopyIsIndependentOfItsSource) {
  FiredBulletsInfo row;
  row.setId(2);
  row.setBulletCount(3);
  row.setFlightSpeed(18.5f);
  row.setSound("qiang_rifle");
  FiredBulletsInfo copy(row);
  EXPECT_EQ(copy.getId(), 2);
  EXPECT_EQ(copy.getBulletCount(), 3);
  EXPECT_FLOAT_EQ(copy.getFlightSpeed(), 18.5f);
  EXPECT_EQ(copy.getSound(), "qiang_rifle");
  // The copy starts with its own reference count of 1, because ownership belongs to the object and
  // is not part of the copied data.
  EXPECT_EQ(copy.getReferenceCount(), 1u);
  copy.setPointOffsetX(99);
  copy.setSound("other");
  EXPECT_EQ(row.getPointOffsetX(), 0);
  EXPECT_EQ(row.getSound(), "qiang_rifle");
  // Writes by name, which the setters above do not exercise. If the copy's registrations still led
  // to the source's members, the 45 would end up in row and copy would keep 0.
  copy.setPropertyValue("attackAngle", "45");
  EXPECT_EQ(copy.getAttackAngle(), 45) << "the copy's own columns are registered";
  EXPECT_EQ(row.getAttackAngle(), 0);
}

// Checks the wording of the selection without running it: each of the four names must appear in a
// condition such as actionName != 'WinAction'. A change of spacing or quoting in that text fails
// here too.
TEST_F(ConfigRecordShapeTest, TheTriggerRegistryLeavesTheStageBoundActionsOut) {
  const std::string selection = TriggerInfo::registrySelection();
  for (const char* action : {"WinAction", "LostAction", "AddStarAction", "ChangeTarget"}) {
    EXPECT_NE(selection.find(std::string("actionName != '") + action + "'"), std::string::npos)
        << action;
  }
}

}  // namespace
