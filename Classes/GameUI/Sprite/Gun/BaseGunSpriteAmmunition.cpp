// The fire rate and the clip of a gun. A gun of the battle's player character counts its shots
// off the clip and the save row's reserve (`bulletNum`, the clip's bullets included):
//   - from save level 5 the reserve is endless: the clip counts down and every empty clip
//     reloads, and the screen shows the bullets left with minus the shot;
//   - otherwise a shot needs bullets in the clip and no reload running; the shot that empties
//     the clip reloads while the reserve lasts, and a gun whose reserve is used up hands over
//     to the other equipped gun when that one has bullets;
//   - an empty clip clicks ("zd_no", at most every kEmptyClickMillis) and, with the reserve
//     empty too, refills at once in the tutorial or pauses the battle behind the ammunition
//     prompt, whose purchase refills the equipped guns (the prompt resumes the battle).
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"

namespace {

constexpr int kFirstGuide = 1;
constexpr int kSingleShot = 1;
constexpr int kStartReload = 1;
constexpr int kEquippedForSwitch = 2;
constexpr const char* kEmptySound = "zd_no";

}  // namespace

bool BaseGunSprite::canAttack() {
  const int intervalBuff = buffHelper_->getBuffValue(kIntervalBuff);
  const double factor = intervalBuff > 0 ? intervalBuff / 100.0 : 1.0;
  const int interval = gunInfo_ ? gunInfo_->getAttInterval() : 0;
  if (static_cast<double>(TimeUtil::currentTimeMillis() - lastShotTime_) < interval * factor)
    return false;
  return shooting(kSingleShot);
}

bool BaseGunSprite::heldByPlayer() const {
  return owner_ && owner_ == UserRole::inBattle();
}

bool BaseGunSprite::shooting(int count) {
  if (!heldByPlayer())
    return true;
  if (count != kSingleShot || !playerWeapon_)
    return false;
  const int burst = buffHelper_->getBuffValue(kBurstBuff);
  if (burst > 0)
    count = burst + 1;
  GameService* battle = GameService::getInstance();
  UserRole* role = UserRole::inBattle();
  if (playerWeapon_->getLevel() >= kEndlessLevel && !reloading_) {
    currentBullet_ -= count;
    battle->changeBullet(currentBullet_, -count);
    addBulletNum(-count);
    if (currentBullet_ <= 0)
      role->reloadBullet(kStartReload);
    return true;
  }
  if (currentBullet_ > 0 && !reloading_) {
    currentBullet_ -= count;
    battle->changeBullet(currentBullet_, currentClip_);
    addBulletNum(-count);
    if (currentBullet_ <= 0 && getBulletNum() > 0)
      role->reloadBullet(kStartReload);
    else
      switchWhenDry();
    return true;
  }
  if (reloading_)
    return false;
  clickEmpty();
  return false;
}

void BaseGunSprite::switchWhenDry() const {
  PlayerService* player = PlayerService::getInstance();
  if (player->getEquipmentWeaponNum() < kEquippedForSwitch || getBulletNum() > 0)
    return;
  for (int slot : {PlayerService::kFirstGunSlot, PlayerService::kSecondGunSlot}) {
    const int other = player->getEquipmentWeaponId(slot);
    if (other == 0 || other == gunId_)
      continue;
    const BaseGunSprite* gun = UserRole::inBattle()->getGunbyId(other);
    if (gun && gun->getBulletNum() != 0)
      GameService::getInstance()->changeGun(nullptr, other);
    return;
  }
}

void BaseGunSprite::clickEmpty() {
  const int64_t now = TimeUtil::currentTimeMillis();
  if (now - lastShotTime_ < kEmptyClickMillis)
    return;
  SoundService::getInstance()->playEffect(kEmptySound, false);
  lastShotTime_ = now;
  if (getBulletNum() > 0)
    return;
  if (GuideService::getInstance()->isGuiding(kFirstGuide, -1)) {
    addMaxBullet();
    return;
  }
  GameService* game = GameService::getInstance();
  game->setPause(true, true);
  PublicDialog* prompt = PublicDialog::create();
  if (!prompt)
    return;
  // The refill is tied to this prompt's request: granted once, and never after its battle.
  const BattlePurchases::Ticket ticket = game->bookPurchase(BattlePurchases::Kind::kAmmunition);
  prompt->showBuy(EM_PUBLICDIALOG_TYPE_BULLET, 0, kAmmoPrice, [ticket](int) {
    if (GameService::getInstance()->settlePurchase(ticket))
      addMaxBullet();
  });
  prompt->setCloseCallback([ticket] { GameService::getInstance()->withdrawPurchase(ticket); });
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2::ZERO);
}

void BaseGunSprite::addMaxBullet() {
  WeaponsDao::getInstance()->addBulletMax(false);
}

void BaseGunSprite::resetPlayerWeapon() {
  if (UserRole* role = UserRole::inBattle())
    role->reloadEnd();
}
