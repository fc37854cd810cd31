// The battle's collision step: the terrain contact of the characters; the bullets cut into
// pieces against the enemies, the obstacles, the character and the terrain; the pick-ups; and
// the visible range that bounds the work. Also the terrain tests the moving things use.
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/BattleFrameSteps.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContactHolder.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

void GameService::collision(float dt) {
  if (!battle_->gameing)
    return;
  static const float pieceExtra = DictionaryDao::getInstance()->findInfoFloatValue(kBulletPieceKey);
  collectTargets();
  resolveTerrainContacts();
  for (engine::Node* node : battle_->moves) {
    auto* bullet = dynamic_cast<BattleBullet*>(node);
    if (!bullet)
      continue;
    BattleFrameSteps::forEachPiece(dt, bullet->getMoveSpeed(), node->getContentSize().width,
                                   pieceExtra, [this, bullet, node](float piece) {
                                     bullet->move(piece);
                                     if (bullet->getType() != BattleBullet::kNoHitType)
                                       collideBullet(*bullet, node);
                                   });
  }
  pickUp();
}

void GameService::pickUp() {
  const engine::Node* role = battle_->userRole.get();
  if (!role)
    return;
  const engine::Rect roleBox = role->getBoundingBox();
  const int64_t now = TimeUtil::currentTimeMillis();
  for (engine::Node* node : battle_->props) {
    auto* pickup = dynamic_cast<BattlePickup*>(node);
    if (pickup && now - pickup->getDropTime() > BattlePickup::kPickUpAfterMillis &&
        node->getBoundingBox().intersectsRect(roleBox))
      pickup->geted();
  }
}

void GameService::collectTargets() {
  // A character outside the visible range is never hit, so a step tests only the enemies on
  // screen: the work per bullet does not grow with the enemies of the whole map.
  std::vector<BattleState::Target>& targets = battle_->visibleEnemies;
  targets.clear();
  for (engine::Node* enemy : battle_->enemys) {
    auto* actor = dynamic_cast<BattleActor*>(enemy);
    if (actor && enemy->isVisible() && isInVisibleRange(enemy->getBoundingBox(), false))
      targets.push_back({enemy, actor});
  }
}

void GameService::resolveTerrainContacts() {
  collisionShapeAddRole(dynamic_cast<TerrainContactHolder*>(battle_->userRole.get()));
  for (const BattleState::Target& target : battle_->visibleEnemies)
    collisionShapeAddRole(dynamic_cast<TerrainContactHolder*>(target.node));
}

void GameService::collideBullet(BattleBullet& bullet, engine::Node* node) {
  if (bullet.isPlayerSide()) {
    hitEnemies(bullet);
    if (node->isVisible())
      hitObstacles(bullet, node->getBoundingBox());
  } else {
    if (battle_->onWingmanResistbuttet && battle_->onWingmanResistbuttet(bullet))
      bullet.reverseType();
    hitRole(bullet, *node);
  }
  if (collisionCheckShape(node->getBoundingBox()))
    bullet.onCollision(nullptr, false);
}

void GameService::hitEnemies(BattleBullet& bullet) {
  for (const BattleState::Target& target : battle_->visibleEnemies) {
    if (target.actor->collisionCheck(bullet))
      hitOrReflect(bullet, target.node, target.actor->getReflectChance());
  }
}

void GameService::hitRole(BattleBullet& bullet, const engine::Node& node) {
  BattleRole* role = battleRole();
  if (!role || !role->collisionCheck(node.getBoundingBox(), bullet.getR(), node.getAnchorPoint()))
    return;
  // A shield ends the bullet without a hit.
  if (role->getShielding())
    bullet.onCollision(nullptr, false);
  else
    hitOrReflect(bullet, battle_->userRole.get(), role->getReflectChance());
}

void GameService::hitOrReflect(BattleBullet& bullet, engine::Node* target, int reflectChance) {
  // A draw from 0 to 100 below the reflecting buff sends the bullet back.
  if (UtilMath::getRandNumber(101, 0) < reflectChance)
    bullet.reverseType();
  else
    bullet.onCollision(target, false);
}

void GameService::hitObstacles(BattleBullet& bullet, const engine::Rect& box) {
  for (engine::Node* node : battle_->obstacles) {
    auto* obstacle = dynamic_cast<BattleObstacle*>(node);
    if (!obstacle || !obstacle->collisionCheck(box) || bullet.checkAttOb(obstacle->getIndex()))
      continue;
    obstacle->underAttack(bullet);
    bullet.onCollision(nullptr, false);
  }
}

bool GameService::isInVisibleRange(const engine::Rect& rect, bool wide) const {
  const BattleState& battle = *battle_;
  if (battle.crossInfo && battle.crossInfo->getCrossType() == CROSS_TYPE_PVP)
    return true;
  const float s = battle.mapScale;
  const float k = s * viewScaleRatio();
  const float mapX = battle.nowMapX;
  const float mapY = battle.nowMapY;
  const float x0 = -mapX / s;
  engine::Rect area(x0, -mapY / k, 800.0f / s, 480.0f / k);
  if (wide) {
    area = engine::Rect(x0 - 800.0f / k,
                        static_cast<float>(-static_cast<double>(mapY) / s - 240.0 / k), 2400.0f / s,
                        static_cast<float>(960.0 / k));
  }
  // Touching counts as meeting.
  return rect.getMaxX() >= area.getMinX() && rect.getMinX() <= area.getMaxX() &&
         rect.getMaxY() >= area.getMinY() && rect.getMinY() <= area.getMaxY();
}

float GameService::viewScaleRatio() {
  const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (!view || view->getScaleY() == 0.0f)
    return 1.0f;
  return view->getScaleX() / view->getScaleY();
}

bool GameService::collisionCheckShape(const engine::Rect& rect, const CollisionShape* shape) {
  return shape && Terrain::overlapsShape(rect, *shape);
}

bool GameService::collisionCheckShape(const engine::Rect& rect) const {
  const Terrain* terrain = battle_->terrain.get();
  return terrain && terrain->overlapsAnyShape(rect);
}

CollisionShape* GameService::collisionRectAndBaseShap_fix(const engine::Rect& rect) const {
  const Terrain* terrain = battle_->terrain.get();
  return terrain ? terrain->firstShapeOverlapping(rect) : nullptr;
}

bool GameService::collisionRectAndSegment(const engine::Vec2& from, const engine::Vec2& to) const {
  const Terrain* terrain = battle_->terrain.get();
  return terrain && terrain->segmentCrossesShape(from, to);
}

bool GameService::collisionCheckShapeWithRole(TerrainContactHolder* character,
                                              const CollisionShape* shape) {
  if (!character || !shape)
    return false;
  TerrainContact contact = character->getTerrainContact();
  const bool standing = Terrain::touchesShape(contact, *shape);
  character->setTerrainContact(contact);
  return standing;
}

void GameService::collisionShapeAddRole(TerrainContactHolder* character) const {
  const Terrain* terrain = battle_->terrain.get();
  if (!character || !terrain)
    return;
  TerrainContact contact = character->getTerrainContact();
  terrain->resolveContact(contact);
  character->setTerrainContact(contact);
}
