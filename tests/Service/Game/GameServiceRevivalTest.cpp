// The battle's blood pack (a bag heals the character and is spent, none is used without a bag,
// at full health or while paused) and the revival the battle pays for.
#include <gtest/gtest.h>

#include "Dao/GoodsDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kMaxHp = 1000;

GameService* game() {
  return GameService::getInstance();
}

class GameServiceRevivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    cross = stageOf(1021, 2, CROSS_TYPE_GUARD);
    game()->setCrossInfo(cross.get());
    role = UserRole::create();
    role->setMaxHp(kMaxHp);
    role->setHp(kMaxHp);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
  }
  void TearDown() override {
    game()->destroy(true);
    GameClock::useSystemClock();
  }

  static int bags() {
    return GoodsDao::getInstance()->getGamePlayerPropsNumById(GameService::kBloodBag);
  }

  engine::RefPtr<CrossInfo> cross;
  engine::RefPtr<UserRole> role;
};

TEST_F(GameServiceRevivalTest, ABloodBagHealsAThirdOfTheHealthAndIsSpent) {
  struct Case {
    const char* what;
    int hp;
    int bagsBefore;
    bool paused;
    bool used;
  };
  const Case cases[] = {
      {"hurt, with bags", 200, 2, false, true},
      {"hurt, without a bag", 200, 0, false, false},
      {"at full health", kMaxHp, 2, false, false},
      {"while paused", 200, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoodsDao* goods = GoodsDao::getInstance();
    (void)goods->setPlayerProps(GameService::kBloodBag, c.bagsBefore - bags(), true);
    role->setHp(c.hp);
    game()->setPause(c.paused, false);
    EXPECT_EQ(game()->addHp(nullptr), c.used);
    EXPECT_EQ(role->getHp(), c.used ? c.hp + kMaxHp * 3 / 10 : c.hp);
    EXPECT_EQ(bags(), c.used ? c.bagsBefore - 1 : c.bagsBefore);
    game()->setPause(false, false);
  }
}

// A revival resumes the battle and brings the character back at full health; a stage whose
// target was run out gets 30 of it and 30 s of its clock back.
TEST_F(GameServiceRevivalTest, ARevivalResumesTheBattleAndGivesBackAnOverrunTarget) {
  cross->setTargetNum(40);
  game()->setTargetNowSize(40);
  game()->setCrossTime(20);
  role->setHp(0);
  role->changeHp(-1);
  ASSERT_TRUE(role->getDeadth());
  game()->setPause(true, true);
  game()->reLive(0);
  EXPECT_FALSE(game()->getPause());
  EXPECT_FALSE(role->getDeadth());
  EXPECT_EQ(role->getHp(), kMaxHp);
  EXPECT_EQ(game()->getTargetNowSize(), 10);
  EXPECT_EQ(game()->getCrossTime(), 0);
}

}  // namespace
