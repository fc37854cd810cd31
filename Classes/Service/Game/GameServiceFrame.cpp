// The battle's frame: the queued list changes, the health hint, the gust, the stage clock with
// its poison, the spawning of map content, the pending win, and the simulation in steps of at
// most 1/60 s (AI once a frame, then movement in a fixed order).
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleFrameSteps.h"
#include "Service/Game/BattleMinimap.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void GameService::gameLogic(float dt) {
  BattleState& battle = *battle_;
  if (!battle.getGameing())
    return;
  battle.world.flush();
  if (battle.getPause()) {
    if (battle.getFullStop())
      return;
    // Only the world moves: bullets fly and hit, nothing spawns and the clock stands. A frame
    // that is not cut moves the friendly character a second time.
    BattleFrameSteps::forEachStep(dt, [this, dt](float step, bool) {
      move(step);
      if (!BattleFrameSteps::isCut(dt))
        battle_->world.moveNpc(step);
      collision(step);
    });
    return;
  }
  showHpHint();
  blowGust(dt);
  tickSecond();
  setTarget();
  if (battle.world.getLevelSpawner()) {
    LevelSpawner::Frame frame = spawnFrame();
    // What comes within reach is measured from the battle layer's scroll.
    frame.bgX = battle.screenLinks.getNowMapX();
    battle.world.spawn(frame);
  }
  battle.world.flushAddedEnemies();
  showPendingWin();
  simulate(dt);
}

void GameService::showHpHint() {
  const BattleRole* role = getUserRole();
  if (!role)
    return;
  const int maxHp = role->getMaxHp();
  showGuideAddHp(maxHp != 0 && static_cast<double>(role->getHp()) / maxHp < kHpHintShare);
}

void GameService::showPendingWin() {
  if (!battle_->progress.getNeedShowWin())
    return;
  const BattleRole* role = getUserRole();
  if (role && (role->getJumping() || role->getSkilling()))
    return;
  showWin();
}

void GameService::blowGust(float dt) {
  BattleState& battle = *battle_;
  const bool gustStage = battle.stage.getGameModel() == 1 && battle.stage.getCrossInfo() &&
                         battle.stage.getCrossInfo()->getCrossType() == CROSS_TYPE_GUST;
  if (gustStage && battle.progress.takeGustDue(TimeUtil::currentTimeMillis()))
    startGust();
  // The gust may end itself in its step and let go of its last reference.
  if (auto* gust = dynamic_cast<BattleActor*>(battle.screenLinks.getGust()))
    gust->AI(dt);
}

void GameService::startGust() {
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  engine::Node* gust = screens ? screens->makeGust() : nullptr;
  if (!gust) {
    LOG_NOTE("no gust sprite to blow across the battle");
    return;
  }
  battle_->screenLinks.setGust(gust);
  if (engine::Node* screen = battle_->screenLinks.getScreenLayer())
    screen->addChild(gust, kGustZOrder);
  if (BattleRole* role = getUserRole())
    role->setSpeedCoefficient(kGustSpeedCoefficient);
}

void GameService::tickSecond() {
  BattleState& battle = *battle_;
  if (!battle.progress.tickSecond(TimeUtil::currentTimeMillis(), battle.sections.getIsPortal()))
    return;
  GameEvent* event = GameEvent::create(GameEventTypes::kSecondTick, nullptr);
  event->addData("time", battle.progress.secondsDatum());
  TriggerService::getInstance()->dispatchEvent(event);
  poison();
}

void GameService::poison() {
  BattleState& battle = *battle_;
  CrossInfo* cross = battle.stage.getCrossInfo();
  BattleRole* role = getUserRole();
  if (!cross || !role)
    return;
  const int crossType = cross->getCrossType();
  const bool hardStory = battle.stage.getGameModel() == 1 &&
                         (crossType == CROSS_TYPE_STORY || crossType == CROSS_TYPE_STORY_B);
  if (crossType != CROSS_TYPE_POISON && crossType != CROSS_TYPE_ENDLESS && !hardStory)
    return;
  if (!battle.progress.poisonDue())
    return;
  const auto coefficient = static_cast<float>(cross->getHpCoefficient());
  int damage = 0;
  if (crossType == CROSS_TYPE_ENDLESS)
    damage = 3 * (battle.stage.getEndlessNum() + 10);
  else if (crossType == CROSS_TYPE_POISON)
    damage = static_cast<int>(coefficient * 0.2f);
  else
    damage = static_cast<int>(coefficient * 0.3f);
  role->poisonAttack(damage);
}

void GameService::simulate(float dt) {
  BattleFrameSteps::forEachStep(dt, [this, dt](float step, bool first) {
    // Changes queued by the previous step reach the lists before this one walks them.
    if (BattleFrameSteps::isCut(dt))
      battle_->world.flush();
    collision(step);
    if (first)
      battle_->world.runAI(dt);
    move(step);
  });
}

void GameService::move(float dt) {
  BattleState& battle = *battle_;
  if (!battle.getGameing())
    return;
  battle.world.moveNpc(dt);
  battle.screenLinks.move(dt, isMapZooming());
  battle.world.moveRole(dt);
  battle.world.moveActors(dt);
}
