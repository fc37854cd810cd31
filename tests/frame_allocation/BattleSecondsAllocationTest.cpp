// The battle's frame allocates nothing across the seconds of its stage clock: each tick tells
// the level scripts the seconds in a value the battle keeps, not in a new one.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContact.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/AllocationCount.h"

namespace {

// A guard stage's battle with the character and five of the package's enemies, its frames run
// as the battle screen runs them (the frame, then the autorelease pool drained), on both clocks:
// the set clock moved on by a frame's time before each frame, and the system clock, whose last
// tick is put a second back before each frame so that every frame is a new game second.
TEST(BattleSecondsAllocationTest, ABattleFrameAllocatesNothingAcrossGameSeconds) {
  struct Case {
    const char* what;
    bool setClock;
    int frames;
  };
  const Case cases[] = {{"the set clock", true, 200}, {"the system clock", false, 5}};
  GameService* game = GameService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.setClock)
      GameClock::setFixedMillis(1000000);
    auto cross = engine::makeRef<CrossInfo>();
    cross->setId(1021);
    cross->setBcrossId(2);
    cross->setCrossType(CROSS_TYPE_GUARD);
    game->setCrossInfo(cross.get());
    engine::RefPtr<UserRole> role = UserRole::create();
    // Standing: this battle has no terrain, and a character in the air would fall out of it.
    // Charging its gun with the fire button held: an idle character plays an idle variation
    // after 3 s, a new movement whose start is no part of a steady frame.
    role->setCollidingTypeY(TerrainContact::kStanding);
    role->setXuliing(true);
    game->setUserRole(role.get());
    game->startGame(false);
    game->setAttButtonClicked(true);
    game->dataLoaded(1.0f);
    for (int i = 0; i < 5; ++i) {
      engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
      placement->setId(1001);
      placement->setX(300.0f + 80.0f * static_cast<float>(i));
      placement->setY(100.0f);
      ASSERT_NE(Enemy::create(placement.get()), nullptr);
    }
    auto frame = [&] {
      game->setAttButtonClicked(true);  // a pause lets the button go
      if (c.setClock)
        GameClock::advanceMillis(17);
      else
        game->setCrossStartTime(TimeUtil::currentTimeMillis() - 1000);
      game->gameLogic(1.0f / 60.0f);
      engine::AutoreleasePool::getInstance()->clear();
    };
    // Past the first tick: the event pool and the dispatcher's scratch have their sizes.
    for (int i = 0; i < 70; ++i) frame();
    const int secondsBefore = game->getCrossTime();

    const long before = counting_new::allocations.load();
    for (int i = 0; i < c.frames; ++i) frame();
    const long made = counting_new::allocations.load() - before;

    EXPECT_EQ(made, 0) << made << " allocations in " << c.frames << " frames";
    EXPECT_GE(game->getCrossTime() - secondsBefore, 3) << "the frames span game seconds";
    game->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }
}

}  // namespace
