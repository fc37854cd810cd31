/*
 * Shows the figures of a finished world-boss fight and leaves the battle on the first touch. The
 * lasting work happens while the screen file loads: the boss state is refreshed, the damage, score
 * and place are read from it and from the rank data, and the cool-down start is saved. Entering
 * the scene only adds sound, the hero picture and the blinking hint, so a repeated entry does not
 * restart the cool-down. left_ guards the exit, and the click guard admits one share card at a
 * time.
 */
#include "GameUI/Layer/BattleResult/WorldBossResultDialog.h"

#include <ctime>

#include "Dao/DictionaryDao.h"
#include "Dao/RankDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "GameUI/Layer/BattleResult/ResultDialogParts.h"
#include "GameUI/Layer/Share/ShareWorldBossLayer.h"
#include "Model/Data/Rank.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

// Counts from midnight and drops the date: 13:05:09 gives 46800 + 300 + 9 = 47109.
int secondsOfDay(const std::tm& time) {
  return time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec;
}

}  // namespace

const WorldBossResultDialog::Members& WorldBossResultDialog::members() {
  // The names must match those in the screen file, since they decide which node each member
  // receives.
  static const Members table = {{"downNode", &WorldBossResultDialog::downNode_},
                                {"damageLabel", &WorldBossResultDialog::damageLabel_},
                                {"totalDamageLabel", &WorldBossResultDialog::totalDamageLabel_},
                                {"rankingLabel", &WorldBossResultDialog::rankingLabel_},
                                {"shareControl", &WorldBossResultDialog::shareControl_},
                                {"heroImageNode", &WorldBossResultDialog::heroImageNode_},
                                {"continueSprite", &WorldBossResultDialog::continueSprite_}};
  return table;
}

const WorldBossResultDialog::Selectors& WorldBossResultDialog::selectors() {
  static const Selectors table = {{"onShare", &WorldBossResultDialog::onShare}};
  return table;
}

void WorldBossResultDialog::onNodeLoaded(engine::Node* /*node*/,
                                         engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithHeight(downNode_.get());
  ui->setLabelOutLine(shareControl_.get());
  WorldBossDao* boss = WorldBossDao::getInstance();
  // Runs before the figures are read, so that the damage and place below come from the refreshed
  // state.
  boss->updateWorldBoss();
  const Rank* mine = RankDao::getInstance()->findMyRankInfo();
  ResultDialogParts::countUp(damageLabel_.get(), static_cast<int>(boss->getCurDamage()));
  // A player without a rank entry is shown a score of 0.
  ResultDialogParts::countUp(totalDamageLabel_.get(), mine ? mine->getWorldBossScore() : 0);
  ResultDialogParts::countUp(rankingLabel_.get(), boss->getMyRank());
  // The cool-down starts as the result loads, not when the player leaves, so time spent on this
  // dialog already counts.
  startCoolDown();
  SoundService::getInstance()->playEffect("gq_score", false);
}

void WorldBossResultDialog::startCoolDown() {
  // The value says nothing about the day, so a start saved at 23:59:59 is 86399 and one saved a
  // second later is 0.
  const int start = secondsOfDay(TimeUtil::currentTime());
  if (!DictionaryDao::getInstance()->setValue(start, WorldBossDao::kCoolDownKey, true))
    LOG_WARNING("the world boss's cool-down start %d is not saved", start);
}

void WorldBossResultDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  SoundService::getInstance()->playEffect("js_clear", false);
  HeroPicture::fill(heroImageNode_.get());
  ResultDialogParts::blinkForever(continueSprite_.get());
}

bool WorldBossResultDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // The battle's teardown takes the dialog away only after this touch: a second touch before
  // then must not leave the battle again.
  if (left_)
    return true;
  left_ = true;
  GameService::getInstance()->exitWar();
  return true;
}

void WorldBossResultDialog::onShare(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  ShareWorldBossLayer* card = ShareWorldBossLayer::createInstance();
  // The guard was taken by beginClick above, so this path has to give it back or the button would
  // stay dead.
  if (!card) {
    setClickGuarded(false);  // logged by createInstance; nothing will free the guard later
    return;
  }
  // The card frees the guard when it goes.
  const engine::RefPtr<WorldBossResultDialog> self(this);
  card->setCloseCallback([self] { self->setClickGuarded(false); });
  SceneManager::getInstance()->addNodeToScene("ShareWorldBossLayer", card, engine::Vec2(0, 0));
}
