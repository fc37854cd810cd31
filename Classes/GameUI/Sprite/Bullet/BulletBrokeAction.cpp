/*
 * Raises one game event per flight that carries a ready-made volley, and preloads the bullet kind
 * of that volley. onReach and onBomb both go through breakOnce, whose flag lasts until resetState;
 * broke then builds the row with volleyHere and dispatches it. The row must be set by init first,
 * as it is used unchecked.
 */
#include "GameUI/Sprite/Bullet/BulletBrokeAction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Service/DataBase/Finders/FiredBulletsInfoFinder.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(BulletBrokeAction)

namespace {

// Degrees in one radian; dividing by it turns degrees into radians, so 90 becomes about 1.571.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// The kinds whose preloading runs now, so that a kind breaking into itself is loaded once.
std::vector<int>& kindsLoading() {
  // Shared by every instance and used as a stack without a lock.
  static std::vector<int> kinds;
  return kinds;
}

}  // namespace

bool BulletBrokeAction::init(int actionId) {
  if (!BulletAction::init(actionId))
    return false;
  FiredBulletsInfo* info = FiredBulletsInfoFinder::byId(actionId).record();
  if (!info) {
    LOG_WARNING("BulletBrokeAction: no FiredBulletsInfo row %d", actionId);
    return false;
  }
  setFiredBulletsInfo(info);
  return true;
}

void BulletBrokeAction::breakOnce() {
  if (broken_ || !getOwner())
    return;
  // Set before the dispatch, so a handler that ends or explodes this bullet cannot raise the event
  // a second time.
  broken_ = true;
  broke();
}

FiredBulletsInfo* BulletBrokeAction::volleyHere() const {
  const BulletBaseSprite& bullet = *getOwner();
  // A copy, because the changes below are for this one break and must not reach the row the action
  // keeps.
  auto* volley = new FiredBulletsInfo(*firedBulletsInfo_);
  volley->autorelease();
  const double r = bullet.getR() / kDegrees;
  // The cast drops the fraction: a bullet at x 100.6 flying at angle 0 gives 125.6, stored as 125.
  volley->setPointOffsetX(static_cast<int>(bullet.getX() + kAhead * std::cos(r)));
  volley->setPointOffsetY(static_cast<int>(bullet.getY() + kAhead * std::sin(r)));
  // One aimed field is enough: with attackAngle -1, bulletAngle 30 and a flight angle of 45.7,
  // attackAngle becomes 45 and bulletAngle stays 30.
  if (volley->getAttackAngle() != kNoAngle || volley->getBulletAngle() != kNoAngle)
    volley->setAttackAngle(static_cast<int>(bullet.getR()));
  return volley;
}

void BulletBrokeAction::broke() {
  BulletBaseSprite* bullet = getOwner();
  // The data point at these locals: they live until the dispatch returns.
  engine::Node* shooter = bullet->getOwner();
  ModelBase* volley = volleyHere();
  GameEvent* event = GameEvent::create(GameEventTypes::kBulletBroken, bullet);
  event->addData("triggerRole", GameEvent::objectDatum(&shooter));
  event->addData("FiredBulletsInfo", GameEvent::recordDatum(&volley));
  TriggerService::getInstance()->dispatchEvent(event);
}

void BulletBrokeAction::loadTex() {
  const int kind = firedBulletsInfo_->getBulletId();
  std::vector<int>& loading = kindsLoading();
  if (std::find(loading.begin(), loading.end(), kind) != loading.end())
    return;
  // If kind A breaks into B and B into A, the list grows to A, B and the second request for A
  // returns above, which ends the recursion.
  loading.push_back(kind);
  (void)BulletBaseSprite::loadById(kind);  // A kind without a row is logged there.
  // Nested loads have removed their own kinds by now, so the last entry is this call's.
  loading.pop_back();
}
