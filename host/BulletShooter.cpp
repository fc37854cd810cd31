#include "BulletShooter.h"

#include <limits>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/DataBase/Finders/BulletInfoFinder.h"
#include "Service/Game/GameService.h"

namespace {

float squaredDistance(const engine::Rect& a, const engine::Rect& b) {
  const float dx = a.getMidX() - b.getMidX();
  const float dy = a.getMidY() - b.getMidY();
  return dx * dx + dy * dy;
}

// The living enemy on screen whose box centre lies nearest to the box, or null.
OwnerSpriteBase* nearestVisibleEnemy(const engine::Rect& from) {
  GameService* battle = GameService::getInstance();
  OwnerSpriteBase* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (engine::Node* node : battle->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    if (!enemy || enemy->isDead() || !enemy->isVisible() ||
        !battle->isInVisibleRange(enemy->getBoundingBox(), false))
      continue;
    const float distance = squaredDistance(enemy->getBoundingBox(), from);
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

}  // namespace

BulletShooter::Outcome BulletShooter::shoot(int bulletId, float angle, float speed, bool byEnemy) {
  GameService* battle = GameService::getInstance();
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
