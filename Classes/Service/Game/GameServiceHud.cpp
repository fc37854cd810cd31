// The battle's calls to the heads-up display of its battle screen: the remaining target, the
// health hint, the health and armour shares, the counters, the boss's bar and the tutorial's
// controls.
#include <cstdint>

#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"

namespace {

// value x 100 / maximum in whole percent, 0 for a maximum of 0 (no share to show).
float wholePercent(int value, int maximum) {
  // Guards the integer division below.
  if (maximum == 0)
    return 0.0f;
  // The product is widened to 64 bits because a value above about 21 million times 100 would
  // overflow an int. The division drops the fraction, so 1 of 3 gives 33 and 1 of 200 gives 0.
  return static_cast<float>(static_cast<int64_t>(value) * 100 / maximum);
}

}  // namespace

// gameLogic calls this in every unpaused frame. The screen gets what is left, not what is done: a
// target of 20 with 7 reached shows 13.
void GameService::setTarget() {
  BattleScreen* screen = battle_->screenLinks.getScreen();
  const CrossInfo* cross = battle_->stage.getCrossInfo();
  if (!screen || !cross)
    return;
  screen->setTarget(cross->getTargetNum() - battle_->progress.getTargetNowSize());
  screen->updatePurTime();
}

// Reaches the screen only on the stage whose getBcrossId is 1. showHpHint calls it with false as
// well as true, so the hint is also taken away once health is back above the share.
void GameService::showGuideAddHp(bool show) {
  BattleScreen* screen = battle_->screenLinks.getScreen();
  const CrossInfo* cross = battle_->stage.getCrossInfo();
  if (screen && battle_->getGameing() && cross && cross->getBcrossId() == 1)
    screen->showHpGuide(show);
}

// Health comes from the caller, while armour and maximum health are read from the role and the
// skin service. Both go to the screen as whole percents: 45 of 180 health is sent as 25. A maximum
// of 0 is sent as 0.
void GameService::updateHp(int hp, bool instant) {
  BattleScreen* screen = battle_->screenLinks.getScreen();
  const BattleRole* role = getUserRole();
  if (!screen || !role)
    return;
  const int maxArmor = UserSkinService::getInstance()->getMaxArmor();
  screen->setUserRoleHp(wholePercent(hp, role->getMaxHp()),
                        wholePercent(role->getArmor(), maxArmor), instant);
}

void GameService::runHitAction(int level) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->runHitAction(level);
}

void GameService::runShakeAction(int level) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->runShakeAction(level);
}

// Changes no stock; it only passes the kind to the screen's counter, so the goods have to be
// updated before the call.
void GameService::addProp(int kind) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->changeCount(kind);
}

// Goes through kinds 1 to 4 one by one; a further kind of counter would need this bound raised.
void GameService::updateLayer() {
  for (int kind = 1; kind <= 4; ++kind) addProp(kind);
}

void GameService::createBossHpBar() {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->createBossHpBar();
}

// Unlike updateHp, this passes the raw values on and leaves any share to the screen.
void GameService::setBossBloodVlaue(float maxHp, float hp, float change) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->addBossHp(maxHp, hp, change);
}

void GameService::changeBullet(int current, int maximum) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->changeBullet(current, maximum);
}

void GameService::changeTime(int seconds) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->changeTime(seconds);
}

void GameService::refScore() {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->refScore();
}

void GameService::changerGunTex(int gunId) {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->chengeGunTex(gunId);
}

void GameService::playMoneyAnmation() {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->playMoneyByIndex();
}

void GameService::refNianShouHurt() {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->refNianShouHurt();
}

// The joystick guide has a screen method of its own; other kinds are passed on unchanged.
void GameService::showGuideItem(int kind) {
  BattleScreen* screen = battle_->screenLinks.getScreen();
  if (!screen)
    return;
  if (kind == kJoystickGuide)
    screen->showJoystickGuide();
  else
    screen->showGuideItem(kind);
}
