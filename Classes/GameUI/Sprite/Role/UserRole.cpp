#include "GameUI/Sprite/Role/UserRole.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/OrientedBoundingBox.h"
#include "engine/actions/Blink.h"

namespace {

constexpr const char* kArmatureFolder = "role";
// The character's box is tested unturned, about its centre.
const engine::Vec2 kBodyAnchor(0.5f, 0.5f);

}  // namespace

int UserRole::tryId_ = 0;
int UserRole::tryBulletNum_ = 0;

UserRole* UserRole::create() {
  auto* role = new UserRole();
  role->autorelease();
  // The worn skin gives the character its health.
  role->maxHp_ = UserSkinService::getInstance()->getMaxHp();
  role->hp_ = role->maxHp_;
  role->showSkin();
  return role;
}

void UserRole::loadTex() {
  (void)ActorDisplay::loadArmature(kArmatureFolder, kSkinArmature);
}

UserRole* UserRole::inBattle() {
  return dynamic_cast<UserRole*>(GameService::getInstance()->getUserRole());
}

void UserRole::resetTrialGun() {
  tryId_ = 0;
  tryBulletNum_ = 0;
}

void UserRole::showSkin() {
  engine::Armature* armature =
      ActorDisplay::createArmature(kArmatureFolder, kSkinArmature, kStandingMovement);
  if (!armature)
    return;
  setArmature(armature);
  addChild(armature);
}

void UserRole::addGun(BaseGunSprite* gun) {
  if (gun)
    addChild(gun);
}

BaseGunSprite* UserRole::getGunbyId(int gunId) const {
  for (engine::Node* child : getChildren()) {
    auto* gun = dynamic_cast<BaseGunSprite*>(child);
    if (gun && gun->getGunId() == gunId)
      return gun;
  }
  return nullptr;
}

void UserRole::resetBullet() {
  for (engine::Node* child : getChildren()) {
    if (auto* gun = dynamic_cast<BaseGunSprite*>(child))
      gun->addBulletNum(kRefillBullets);
  }
}

void UserRole::poisonAttack(int damage) {
  hp_ = damage >= hp_ ? 0 : hp_ - damage;
}

void UserRole::move(float /*dt*/) {}

void UserRole::resume() {
  standingBy_ = false;
  RoleBaseSprite::resume();
}

bool UserRole::collisionCheck(const engine::Rect& box, float angle, const engine::Vec2& anchor) {
  const GameService* battle = GameService::getInstance();
  return battle->getGameing() && battle->isInVisibleRange(getBoundingBox(), false) &&
         OrientedBoundingBox::IsNodeOverlapsToNode(box, angle, anchor, getBoundingBox(), 0.0f,
                                                   kBodyAnchor);
}

// ---- the battle placing the character ----

void UserRole::initPoint(const engine::Vec2& point) {
  setX(point.x);
  setY(point.y);
  setOrigin(point);
  setPosition(point);
}

void UserRole::playHitAction() {
  stopActionByTag(kHitActionTag);
  engine::Action* blink = engine::Blink::create(kHitBlinkSeconds, kHitBlinks);
  blink->setTag(kHitActionTag);
  runAction(blink);
}
