/*
 * Makes one bullet at set-up and reuses it: later calls only attach it to the map layer, detach it
 * or list it for moving, so the gun needs no new bullet per shot.
 */
#include "GameUI/Sprite/Gun/BeamGun.h"

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "Model/Base/ClassRegistration.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

// Both early returns leave bullet_ null, so the methods below test it before use.
bool BeamGun::setUpBullet(engine::RefPtr<BulletVO> shot, int zOrder) {
  if (!shot)
    return true;  // a gun without a holder drives no bullet
  shot->setBulletClass(bulletClass_);
  setBulletVo(shot.get());
  bullet_ = ClassFactory::getInstance()->getClassByName<BulletBaseSprite>(bulletClass_);
  if (!bullet_) {
    LOG_WARNING("gun %d: its bullet %s cannot be made", getGunId(), bulletClass_.c_str());
    return false;
  }
  bullet_->resetState(*shot);
  bullet_->setVisible(false);
  bullet_->setLocalZOrder(zOrder);
  GameService::getInstance()->getAddMoves().pushBack(bullet_.get());
  return true;
}

void BeamGun::showOnMap() {
  if (bullet_ && !bullet_->getParent())
    GameService::getInstance()->addChildTobg(bullet_.get());
}

void BeamGun::destroy(bool final) {
  BaseGunSprite::destroy(final);
  // Only the parent lets go here; bullet_ keeps its reference, so initWithNextCross can attach the
  // same bullet again.
  if (bullet_)
    bullet_->removeFromParent();
}

void BeamGun::initWithNextCross() {
  BaseGunSprite::initWithNextCross();
  if (!bullet_)
    return;
  showOnMap();
  GameService::getInstance()->getAddMoves().pushBack(bullet_.get());
}
