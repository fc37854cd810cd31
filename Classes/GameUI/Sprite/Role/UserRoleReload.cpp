// The reload of the held gun and its indicator over the character.
//
// The clip is filled from the save row's reserve (`bulletNum`, which counts the clip's bullets
// too, so the reserve shown beside the clip is what lies beyond it): what the reserve holds
// beyond whole clips, or a whole clip, or nothing from an empty reserve. From save level 5 the
// reserve is endless: the screen shows -1 for it and each reload tops it up by a full reserve.
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float kFullBar = 100.0f;
constexpr int kEndlessShown = -1;
constexpr double kPercent = 100.0;

}  // namespace

int UserRole::clipSize(const BaseGunSprite& gun) {
  return gun.getGunInfo()->getClip() + gun.getBuffHelper()->getBuffValue(kClipBuff);
}

void UserRole::reloadBullet(int type) {
  BaseGunSprite* gun = getGun();
  if (!gun || !gun->getGunInfo())
    return;
  if (type == kHideReload) {
    hideReloadIndicator();
    return;
  }
  if (type != kStartReload || gun->getReloading())
    return;
  gun->setReloading(true);
  double seconds = gun->getGunInfo()->getReloadTime() / 1000.0;
  const int ownBuff = buffValue(kReloadBuff);
  if (ownBuff > 0)
    seconds *= 1.0 - ownBuff / kPercent;
  const int gunBuff = gun->getBuffHelper()->getBuffValue(kReloadBuff);
  if (gunBuff > 0)
    seconds *= gunBuff / kPercent;
  // A reload of no time (or a buff beyond 100 %) is over at once.
  if (seconds <= 0.0) {
    reloadEnd();
    return;
  }
  const auto duration = static_cast<float>(seconds);
  engine::Action* run = engine::Sequence::create(
      reloadBar_ ? static_cast<engine::FiniteTimeAction*>(
                       engine::ProgressFromTo::create(duration, kFullBar, 0.0f))
                 : engine::DelayTime::create(duration),
      engine::CallFunc::create([this] { reloadEnd(); }));
  run->setTag(kReloadActionTag);
  if (reloadBg_)
    reloadBg_->setVisible(true);
  if (reloadBar_)
    reloadBar_->runAction(run);
  else
    runAction(run);
}

void UserRole::reloadEnd() {
  BaseGunSprite* gun = getGun();
  if (!gun || !gun->getGunInfo() || !gun->getPlayerWeapon())
    return;
  if (reloadBar_)
    reloadBar_->stopActionByTag(kReloadActionTag);
  stopActionByTag(kReloadActionTag);
  const int size = clipSize(*gun);
  const int reserve = gun->getBulletNum();
  int clip = 0;
  if (size <= 0) {
    // A gun row without a clip holds nothing in it, whatever its reserve.
    LOG_NOTE("gun %d has a clip of %d: its clip stays empty", gun->getGunId(), size);
  } else if (reserve > 0) {
    clip = reserve % size != 0 ? reserve % size : size;
  }
  gun->setCurrentBullet(clip);
  gun->setCurrentClip(reserve - clip);
  GameService* battle = GameService::getInstance();
  if (gun->getPlayerWeapon()->getLevel() < BaseGunSprite::kEndlessLevel) {
    battle->changeBullet(clip, reserve - clip);
  } else {
    battle->changeBullet(clip, kEndlessShown);
    if (gun->getReloading())
      gun->addBulletNum(size * gun->getGunInfo()->getClipCount());
  }
  gun->setReloading(false);
  hideReloadIndicator();
}

void UserRole::hideReloadIndicator() {
  if (reloadBg_)
    reloadBg_->setVisible(false);
  if (reloadBar_)
    reloadBar_->setPercentage(kFullBar);
}

void UserRole::resetBullet() {
  BaseGunSprite* held = getGun();
  if (held)
    held->addBulletNum(kRefillBullets);
  for (const engine::RefPtr<BaseGunSprite>& gun : guns_) {
    const PlayerWeapons* row = gun->getPlayerWeapon();
    if (gun.get() != held && row && row->getId() != -1 && row->getStatus() == 1)
      gun->addBulletNum(kRefillBullets);
  }
  reloadEnd();
}
