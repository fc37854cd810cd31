/*
 * Turns elapsed time into volleys that are announced as a game event. AI runs the timer and calls
 * attack, which starts the movement and installs a handler on the innermost wingman; each frame
 * event then calls fireVolley. This decorator is itself the source named in the event, so it
 * copies the wingman's place and facing before dispatching.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanBulletAttack.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFighting.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Service/DataBase/Finders/WingmanBulletAttackInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"

IMPLEMENT_CLASS(WingmanBulletAttack)

WingmanBulletAttack::WingmanBulletAttack() {
  wingman_fighting::becomeFighter(*this);
}

bool WingmanBulletAttack::initInfo() {
  info_ = readRow<WingmanBulletAttackInfoFinder>(getDecoratorId());
  // A row without a volley only logs and still counts as read, so the decorator stays in the chain
  // and goes on playing its movement and sound.
  if (info_ && !info_->getFiredBulletsInfo())
    LOG_WARNING("WingmanBulletAttack row %d has no volley; it shoots nothing", getDecoratorId());
  return info_ != nullptr;
}

int WingmanBulletAttack::getAtt(AttackNature::WeaponType /*type*/) {
  return wingman_fighting::grown(info_->getBaseAtk(), info_->getGrowthAtk(), wingmanLevel());
}

void WingmanBulletAttack::AI(float dt) {
  WingmanDecorator::AI(dt);
  // Time keeps adding up during a ban, so an overdue shot starts on the first AI after the ban
  // ends.
  attackTimer_ += dt * 1000.0f;
  if (getWingman()->getBanAttack())
    return;
  if (attackTimer_ >= static_cast<float>(info_->getAttackInterval()))
    attack();
}

void WingmanBulletAttack::attack() {
  if (!playAction(info_->getAnimationName()))
    return;
  attackTimer_ = 0.0f;
  // Installed only once the movement has started; a refused movement returns earlier and leaves
  // the present handler and the timer as they are.
  getWingman()->setFrameEventHandler(
      [this](engine::Bone* /*bone*/, const std::string& /*event*/) { fireVolley(); });
}

void WingmanBulletAttack::fireVolley() {
  const std::string sound = info_->getSound();
  if (!sound.empty())
    (void)SoundService::getInstance()->playEffect(sound, false);  // fire and forget
  FiredBulletsInfo* volley = info_->getFiredBulletsInfo();
  if (!volley)
    return;
  // Must come before the dispatch, because the triggers take the start and direction of the
  // bullets from this node.
  standAtWingman();
  (void)BulletBaseSprite::loadById(volley->getBulletId());  // a missing kind is logged there
  // Both variables outlive the dispatch, which is all the event's data need.
  ModelBase* record = volley;
  engine::Node* triggerRole = this;
  GameEvent* event = GameEvent::create(GameEventTypes::kVolleyFired, this);
  event->addData("FiredBulletsInfo", GameEvent::recordDatum(&record));
  event->addData("triggerRole", GameEvent::objectDatum(&triggerRole));
  TriggerService::getInstance()->dispatchEvent(event);
}

// Runs for each volley, so a wingman that moved between two frame events fires the second from its
// new place. Position and facing are copies and do not follow the wingman in between.
void WingmanBulletAttack::standAtWingman() {
  WingmanBase* wingman = getWingman();
  const engine::Vec2 at = wingman->getPosition();
  setX(at.x);
  setY(at.y);
  setPosition(at);
  setContentSize(engine::Size(0.0f, 0.0f));
  setScaleX(wingman->getScaleX());
}
