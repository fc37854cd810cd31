// The start-up registration: one name per bullet, enemy, drop and debris row, the fixed debris
// and blood names and the trigger actions built, none of them there before it runs; the names
// make their objects, a name kept from before keeps its creator, and an action class that is
// not registered leaves its trigger without an action.
#include "Service/Trigger/RegisterSevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/BulletInfo.h"
#include "Model/Config/DebrisInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// This action does nothing; its type alone matters, since a dynamic_cast to it tells whether the
// creator registered by the test or the one from the registration made an object.
class KeptAction : public TriggerAction {
 public:
  void exec(GameEvent*) override {}
};

// A void* forgets its type, so the object is first converted to the Ref* that the test later asks
// the factory for. Skipping that step could yield a different address if Ref were not at the start
// of the object.
void* makeKept(const std::string&) {
  return static_cast<engine::Ref*>(new KeptAction());
}

// The actions built so far, in the order the registration enters them.
const std::vector<std::string>& actionNames() {
  // The list is built at the first call and then kept for the life of the program, which makes it
  // valid to return a reference.
  static const std::vector<std::string> names = {"ObstUnderAttack_break",
                                                 "AnimationPlay",
                                                 "AddCollisionShape",
                                                 "Transparent",
                                                 "Conveyer",
                                                 "ShakeAction",
                                                 "ObstDestroy",
                                                 "FiredBullets",
                                                 "SpriteMove",
                                                 "AddObstacles",
                                                 "AddEnemy",
                                                 "HideMapTransparent",
                                                 "DropProp",
                                                 "SetGoalTip",
                                                 "NextGuide",
                                                 "AddWarning",
                                                 "PlaySoundAction",
                                                 "ScaleMapNode"};
  return names;
}

// Every per-row and fixed name the sample package's tables give.
std::vector<std::string> perRowNames() {
  // The list starts with the three fixed names and continues with one per table row, a prefix
  // followed by the row's id; the enemy row 1001 gives "Enemy_1001". Debris rows use their
  // resource name instead, so two rows with the same resource would list one name twice, which the
  // checks tolerate.
  std::vector<std::string> names = {"ElementBodySprite_Element_Body",
                                    "ElementBloodSprite_beiji_xue_1",
                                    "ElementBloodSprite_beiji_xue_2"};
  DataBaseService* db = DataBaseService::getInstance();
  // The cast is unchecked and relies on findAll returning rows of the class it was asked for; the
  // loops below do the same.
  for (ModelBase* row : db->findAll(BulletInfo::CLAZZ))
    names.push_back("Bullet_" + std::to_string(static_cast<BulletInfo*>(row)->getId()));
  for (ModelBase* row : db->findAll(EnemyInfo::CLAZZ))
    names.push_back("Enemy_" + std::to_string(static_cast<EnemyInfo*>(row)->getId()));
  for (ModelBase* row : db->findAll(GoodsDropInfo::CLAZZ))
    names.push_back("Prop_" + std::to_string(static_cast<GoodsDropInfo*>(row)->getId()));
  for (ModelBase* row : db->findAll(DebrisInfo::CLAZZ))
    names.push_back("ElementBodySprite_" + static_cast<DebrisInfo*>(row)->getResName());
  return names;
}

// The factory is a process-wide instance, and TearDown empties only the autorelease pool. Names
// that a test registers are not taken out here.
class RegisterSeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
  ClassFactory* factory = ClassFactory::getInstance();
};

// The first two loops need a factory on which registerClass() has not yet run; the same names are
// then looked up again after the call.
TEST_F(RegisterSeviceTest, TheRowsAndActionsGetTheirNamesOnlyAtStartUp) {
  const std::vector<std::string> rows = perRowNames();
  // Three of the names are fixed, so more than ten means that at least eight came from the tables.
  // With empty tables the loops would have almost nothing to check and could pass unnoticed.
  ASSERT_GT(rows.size(), 10u);
  for (const std::string& name : rows) EXPECT_FALSE(factory->isRegistered(name)) << name;
  for (const std::string& name : actionNames()) EXPECT_FALSE(factory->isRegistered(name)) << name;

  RegisterSevice::getInstance()->registerClass();
  for (const std::string& name : rows) EXPECT_TRUE(factory->isRegistered(name)) << name;
  for (const std::string& name : actionNames()) {
    EXPECT_TRUE(factory->isRegistered(name)) << name;
    // The object is fetched as the common base and then cast, so a creator that returns null and
    // one that makes something other than an action both fail.
    auto* made = factory->getClassByName<engine::Ref>(name);
    EXPECT_NE(dynamic_cast<TriggerAction*>(made), nullptr) << name;
  }
  // The registered name is "PlaySoundAction"; the shorter one must stay unknown, and the last test
  // of this suite builds on that.
  EXPECT_FALSE(factory->isRegistered("PlaySound"));
}

TEST_F(RegisterSeviceTest, AnEnemyNameMakesAnEnemyOnlyForAKindOfTheTable) {
  RegisterSevice::getInstance()->registerClass();
  struct Case {
    const char* name;
    bool made;
  };
  for (const Case& c :
       {Case{"Enemy_1001", true}, Case{"Enemy_1002", true}, Case{"Enemy_987654", false}}) {
    // A name whose number is not in the table gives null, so the enemy may be used only after the
    // test below.
    auto* enemy = factory->getClassByName<Enemy>(c.name);
    EXPECT_EQ(enemy != nullptr, c.made) << c.name;
    if (enemy) {
      // Six is the length of "Enemy_", so "Enemy_1001" leaves "1001", which must equal the id in
      // the enemy's own row.
      EXPECT_EQ(enemy->getEnemyInfo()->getId(), std::stoi(std::string(c.name).substr(6)));
    }
  }
}

TEST_F(RegisterSeviceTest, ANameRegisteredBeforeKeepsItsCreatorAndARunAgainChangesNothing) {
  // The order matters: this creator has to be in place before the registration reaches the same
  // name, otherwise there would be no earlier entry to keep.
  factory->registClass("FiredBullets", &makeKept);
  RegisterSevice::getInstance()->registerClass();
  // The size is taken after the first run, so the comparison below covers only what a second run
  // adds, which must be nothing.
  const std::size_t size = factory->getRegistry().size();
  RegisterSevice::getInstance()->registerClass();
  EXPECT_EQ(factory->getRegistry().size(), size);
  EXPECT_NE(dynamic_cast<KeptAction*>(factory->getClassByName<engine::Ref>("FiredBullets")),
            nullptr);
}

TEST_F(RegisterSeviceTest, ATriggerOfAnUnregisteredActionHasNoAction) {
  RegisterSevice::getInstance()->registerClass();
  testing_support::LogCapture quiet;
  // The row's arguments are its id, event type, condition and action name. An unknown action does
  // not prevent the trigger from being made; only its action is null, so code that runs actions
  // has to allow for that.
  Trigger* trigger = Trigger::create(trigger_test::makeRow(1, 10004, "1 = 1", "PlaySound"));
  EXPECT_EQ(trigger->getAction(), nullptr);
  // The second row has the same condition but a registered action name, which shows that the
  // missing action above is due to the name.
  Trigger* fired = Trigger::create(trigger_test::makeRow(2, 302, "1 = 1", "FiredBullets"));
  EXPECT_NE(fired->getAction(), nullptr);
}

}  // namespace
