// The gun change of the player's character: the holster, the switch at its end, the draw; the
// gun trial of the level scripts and the big skill; the guns made anew after a purchase.
#include <algorithm>

#include "Dao/DictionaryDao.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace {

// The damage factor of a critical hit.
constexpr float kCritDamage = 2.0f;
// The tutorial step at which a trial moves the tutorial on.
constexpr int kFirstGuide = 1;
constexpr int kTrialGuideStep = 30;
constexpr const char* kTrialMessageKey = "TRYON";

int usingSkinId() {
  return UserSkinService::getInstance()->getUsingSkinId();
}

}  // namespace

void UserRole::changeGun(int gunId) {
  if (getGun()) {
    if (!GameService::getInstance()->getGameing() || getSkilling() || getDeadth() || xuliing_)
      return;
    changeGunID_ = gunId;
    playMainByIndex(kHolsterMovement, true);
    setSkilling(true);
    return;
  }
  takeUpGun(gunId);
  // The holster that led here has ended with the switch.
  setSkilling(false);
  playMainByIndex(kIdleMovement);
  setCritDamage(kCritDamage);
}

void UserRole::takeUpGun(int gunId) {
  const auto held = [gunId](const engine::RefPtr<BaseGunSprite>& gun) {
    return gun->getGunId() == gunId;
  };
  const auto match = std::find_if(guns_.begin(), guns_.end(), held);
  gunIndex_ = match == guns_.end() ? 0 : static_cast<int>(match - guns_.begin());
  if (tryId_ != 0) {
    const auto tried = [](const engine::RefPtr<BaseGunSprite>& gun) {
      return gun->getGunId() == tryId_;
    };
    guns_.erase(std::remove_if(guns_.begin(), guns_.end(), tried), guns_.end());
  }
  // No gun left (none equipped, or only the tried one): nothing to take up.
  if (guns_.empty())
    return;
  const int shown = gunIndex_ % static_cast<int>(guns_.size());
  setGun(guns_[static_cast<std::size_t>(shown)].get());
  if (engine::Bone* bone = getGunBone())
    bone->changeDisplayWithIndex(shown, true);
  PlayerService::getInstance()->setCurrnetWeapon(getGun()->getGunId());
  tryBulletNum_ = -1;
  tryId_ = 0;
  resetHurt();
}

void UserRole::changGunEnd(int /*unused*/) {
  setSkilling(false);
  playMainByIndex(kIdleMovement);
}

bool UserRole::changeGunCheck() const {
  return !getSkilling() && !getJumping() && !getDeadth() && !xuliing_;
}

int UserRole::weaponButtonTarget() const {
  PlayerService* player = PlayerService::getInstance();
  if (tryId_ != 0)
    return player->getCurrnetWeapon();
  const int held = getGun() ? getGun()->getGunId() : 0;
  for (int slot : {PlayerService::kFirstGunSlot, PlayerService::kSecondGunSlot}) {
    const int gunId = player->getEquipmentWeaponId(slot);
    if (gunId != held)
      return gunId;
  }
  return 0;
}

void UserRole::tryOn(int gunId) {
  BaseGunSprite* gun = BaseGunSprite::createById(gunId, this, usingSkinId(), kTrialGunLevel, false);
  if (!gun)
    return;  // logged by the gun: the trial changes nothing
  GameService* battle = GameService::getInstance();
  GuideService* guide = GuideService::getInstance();
  if (!guide->isGuiding(-1, -1) && battle->getTryGunId() == 0)
    battle->setTryGunId(gunId);
  // Another trial ends the big-skill gun's skill (the skill's own trial comes before its kind is
  // set), and a running charge.
  if (getBigSkillType() == kTrialGunSkill)
    bigSkillEnd();
  xuliEnd();
  // A bullet the package lacks is logged by the loader; the trial goes on without it.
  (void)BulletBaseSprite::loadByGunId(gunId);
  BaseGunSprite::loadById(gunId, usingSkinId() / 10 * 10);
  tryId_ = gunId;
  const GunInfo& info = *gun->getGunInfo();
  if (tryBulletNum_ == -1)
    tryBulletNum_ =
        (info.getClip() + gun->getBuffHelper()->getBuffValue(kClipBuff)) * info.getClipCount();
  gun->getPlayerWeapon()->setBulletNum(tryBulletNum_);
  guns_.emplace_back(gun);
  gunIndex_ = static_cast<int>(guns_.size()) - 1;
  setGun(gun);
  engine::Node* look = gun->getMainArmature();
  showOnBone(kGunBone, look ? look : engine::Node::create(), gunIndex_);
  if (engine::Bone* bone = getGunBone())
    bone->changeDisplayWithIndex(gunIndex_, true);
  resetHurt();
  if (guide->isGuiding(kFirstGuide, kTrialGuideStep))
    guide->nextGuide(0.0f);
  else
    ToastPresenter::getInstance()->presentMessage(
        DictionaryDao::getInstance()->findInfoStringValue(kTrialMessageKey));
}

void UserRole::tryEnd() {
  if (tryId_ == 0)
    return;
  setSkilling(false);
  changeGun(PlayerService::getInstance()->getCurrnetWeapon());
}

void UserRole::buyGun(int gunId) {
  tryEnd();
  BaseGunSprite::loadById(gunId, usingSkinId() / 10 * 10);
  guns_.clear();
  secondGun_ = nullptr;
  setGun(nullptr);
  makeGuns();
  PlayerService::getInstance()->setCurrnetWeapon(gunId);
  changeGun(gunId);
  setSkilling(false);
  setJumping(false);
}
