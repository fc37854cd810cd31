/*
 * Keeps the player's character in step with the battle: finding it, stopping and restarting it
 * together with its wingmen and big-skill effect, and testing bullets against its box. The trial
 * gun's state is static, so it outlives any one character until resetTrialGun clears it.
 */
#include "GameUI/Sprite/Role/UserRole.h"

#include "Service/Game/GameService.h"
#include "Util/OrientedBoundingBox.h"
#include "engine/armature/Armature.h"

namespace {

// The character's box is tested unturned, about its centre.
const engine::Vec2 kBodyAnchor(0.5f, 0.5f);

}  // namespace

int UserRole::tryId_ = 0;
int UserRole::tryBulletNum_ = -1;

UserRole* UserRole::inBattle() {
  return dynamic_cast<UserRole*>(GameService::getInstance()->getUserRole());
}

void UserRole::resetTrialGun() {
  tryId_ = 0;
  tryBulletNum_ = -1;
}

void UserRole::pause() {
  engine::Armature* main = getArmature();
  // A dead character keeps whatever visibility it had.
  if (main && !getDeadth())
    main->setVisible(true);
  RoleBaseSprite::pause();
  wingmen_.pause();
  if (bigSkillEffect_)
    bigSkillEffect_->pause();
}

void UserRole::resume() {
  // Resuming also ends a standby.
  standingBy_ = false;
  RoleBaseSprite::resume();
  wingmen_.resume();
  if (bigSkillEffect_)
    bigSkillEffect_->resume();
}

bool UserRole::collisionCheck(const engine::Rect& box, float angle, const engine::Vec2& anchor) {
  const GameService* battle = GameService::getInstance();
  // Outside a running battle or the visible range the answer is false before any boxes are
  // compared.
  return battle->getGameing() && battle->isInVisibleRange(getBoundingBox(), false) &&
         OrientedBoundingBox::IsNodeOverlapsToNode(box, angle, anchor, getBoundingBox(), 0.0f,
                                                   kBodyAnchor);
}
