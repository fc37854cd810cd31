// The battle's state hash: what changes it and what must not (float noise below its precision,
// a negative zero), the changes waiting for the battle's commit, and no hash outside a battle.
#include "Service/Game/BattleStateHash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dao/GoodsDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/IntEnc.h"
#include "Model/Base/ReflectBase.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Util/GameClock.h"
#include "engine/base/Fnv1a.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

// An actor of a kind the level scripts read (its reflected "id") with a health.
class KindActor : public engine::Node, public ReflectBase, public BattleActor {
 public:
  KindActor(int kind, int health) : hp(health), kind_(kind) {
    setProperty("id", DataType::INT, &kind_);
  }
  void AI(float /*dt*/) override {}
  void move(float /*dt*/) override {}
  int getHp() const override { return hp; }

  int hp;

 private:
  IntEnc kind_;
};

class BattleStateHashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    cross = stageOf(1021, 2, CROSS_TYPE_GUARD);
    game()->setCrossInfo(cross.get());
  }
  void TearDown() override {
    game()->destroy(true);
    GameClock::useSystemClock();
  }
  // A running battle with the character at (100, 60) and one enemy of kind 1001 at (500, 0).
  void startBattle() {
    role = UserRole::create();
    role->setMaxHp(1000);
    role->setHp(1000);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    role->setPosition(engine::Vec2(100, 60));
    enemy = engine::makeRef<KindActor>(1001, 100);
    enemy->setPosition(engine::Vec2(500, 0));
    game()->getEnemys().pushBack(enemy.get());
  }
  static GameService* game() { return GameService::getInstance(); }
  static std::uint64_t hashNow() {
    const std::optional<std::uint64_t> hash = BattleStateHash::hash(*game());
    EXPECT_TRUE(hash.has_value());
    return hash.value_or(0);
  }

  engine::RefPtr<CrossInfo> cross;
  engine::RefPtr<UserRole> role;
  engine::RefPtr<KindActor> enemy;
};

TEST_F(BattleStateHashTest, OutsideABattleThereIsNone) {
  EXPECT_FALSE(BattleStateHash::hash(*game()).has_value()) << "before the battle";
  startBattle();
  EXPECT_TRUE(BattleStateHash::hash(*game()).has_value()) << "while it runs";
  game()->destroy(true);
  EXPECT_FALSE(BattleStateHash::describe(*game()).has_value()) << "after it ended";
}

TEST_F(BattleStateHashTest, TheHashIsTheTextsFnv1aInSixteenHexDigits) {
  startBattle();
  const std::optional<std::string> text = BattleStateHash::describe(*game());
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("enemies 1\n - kind=1001 x=500.00 y=0.00 hp=100\n"), std::string::npos)
      << *text;
  EXPECT_NE(text->find("role hp=1000 maxHp=1000"), std::string::npos) << *text;
  EXPECT_EQ(hashNow(), engine::fnv1a64(*text));
  EXPECT_EQ(BattleStateHash::toHex(0xabcull), "0000000000000abc");
  EXPECT_EQ(BattleStateHash::toHex(~0ull), "ffffffffffffffff");
}

// Each change is made to the battle as the cases before left it, and compared with the hash
// just before it.
TEST_F(BattleStateHashTest, ChangesOfTheBattleChangeTheHashAndFloatNoiseDoesNot) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool changesHash;
  };
  const Case cases[] = {
      {"an enemy moved by less than half a hundredth", [this] { enemy->setPositionX(500.004f); },
       false},
      {"a zero coordinate made negative zero", [this] { enemy->setPositionY(-0.0f); }, false},
      {"a coordinate just below zero", [this] { enemy->setPositionY(-0.001f); }, false},
      {"an enemy moved by a hundredth", [this] { enemy->setPositionX(500.01f); }, true},
      {"an enemy's health", [this] { enemy->hp = 90; }, true},
      {"the character's health", [this] { role->setHp(900); }, true},
      {"the character's place", [this] { role->setPosition(engine::Vec2(101, 60)); }, true},
      {"the stage clock", [] { game()->setCrossTime(5); }, true},
      {"the kills", [] { game()->setKillEnemyCount(1); }, true},
      {"the score", [] { game()->setScore(10); }, true},
      {"a floating text joins", [] { game()->getGainFonts().pushBack(engine::Node::create()); },
       true},
      {"a bullet waits to join", [] { game()->getAddMoves().pushBack(engine::Node::create()); },
       true},
      {"the gold",
       [] {
         PlayerService* player = PlayerService::getInstance();
         player->setMoney(player->getMoney() + 1);
       },
       true},
      // Grenades: a new row that waits for the battle's commit, not in the save file yet.
      {"an item granted in the battle",
       [] { EXPECT_TRUE(GoodsDao::getInstance()->changePlayerProps(3, 2, false).saved); }, true},
      {"the item's count raised again",
       [] { EXPECT_TRUE(GoodsDao::getInstance()->changePlayerProps(3, 1, false).saved); }, true},
  };
  startBattle();
  for (const Case& c : cases) {
    const std::uint64_t before = hashNow();
    c.change();
    EXPECT_EQ(hashNow() != before, c.changesHash) << c.name;
  }
}

}  // namespace
