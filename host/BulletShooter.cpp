/*
 * Checks, in this order, that a battle runs, that the bullet id is known and that there is a
 * shooter, so that the answer names the first check that failed, then hands one shot to the game's
 * own firing.
 */
#include "BulletShooter.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "NearestEnemy.h"
#include "Service/DataBase/Finders/BulletInfoFinder.h"
#include "Service/Game/GameService.h"

BulletShooter::Outcome BulletShooter::shoot(int bulletId, float angle, float speed, bool byEnemy) {
  GameService* battle = GameService::getInstance();
  // A missing role node and one of another type both give null here and end as kNoBattle.
  auto* character = dynamic_cast<OwnerSpriteBase*>(battle->getUserRoleNode());
  if (!battle->getGameing() || !character)
    return Outcome::kNoBattle;
  if (!BulletInfoFinder::byId(bulletId).found())
    return Outcome::kUnknownKind;
  OwnerSpriteBase* shooter = byEnemy ? nearestVisibleEnemy(character->getBoundingBox()) : character;
  if (!shooter)
    return Outcome::kNoShooter;
  const engine::RefPtr<BulletVO> shot =
      BulletVO::create(shooter, angle, speed, 0, 0, bulletId, 0, 0, kRange, 1);
  return shot && BulletBaseSprite::att(*shot) ? Outcome::kFired : Outcome::kNotFired;
}
