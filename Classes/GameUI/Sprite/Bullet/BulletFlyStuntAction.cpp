/*
 * Bends a bullet's path into a sine wave by rewriting its y at each step from its current x.
 */
#include "GameUI/Sprite/Bullet/BulletFlyStuntAction.h"

#include <cmath>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Service/DataBase/Finders/BulletFlyStuntInfoFinder.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(BulletFlyStuntAction)

bool BulletFlyStuntAction::init(int actionId) {
  if (!BulletAction::init(actionId))
    return false;
  BulletFlyStuntInfo* info = BulletFlyStuntInfoFinder::byId(actionId).record();
  if (!info) {
    LOG_WARNING("BulletFlyStuntAction: no BulletFlyStuntInfo row %d", actionId);
    return false;
  }
  setBulletFlyStuntInfo(info);
  return true;
}

void BulletFlyStuntAction::move(float /*dt*/) {
  BulletBaseSprite* bullet = getOwner();
  const float yFloat = bulletFlyStuntInfo_->getYFloat();
  // A wave of height 0 would divide by it.
  if (!bullet || yFloat == 0.0f)
    return;
  if (!hasBase_) {
    // Kept once per flight, since taking the already shifted y as the base would add the offsets
    // up step after step.
    baseY_ = bullet->getY();
    hasBase_ = true;
  }
  bullet->setY(waveY(baseY_, yFloat, bullet->getX()));
  bullet->setPosition(bullet->getX(), bullet->getY());
}

float BulletFlyStuntAction::waveY(float baseY, float yFloat, float x) {
  return baseY + yFloat * static_cast<float>(std::sin(static_cast<double>(x) / yFloat));
}
