/*
 * Moves a platform one step per event and takes the player's character along. step decides the
 * displacement and may turn the platform's stored direction, while carry applies the displacement
 * to the platform, its shapes and the rider. The direction lives on the platform, so it lasts from
 * one event to the next, and the row's own direction remains the reference for which way is out.
 */
#include "Action/Conveyer.h"

#include <cstdlib>

#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Model/Base/Condition.h"
#include "Model/Config/ConveyerInfo.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContactHolder.h"

namespace {

constexpr int kAlongY = 1;
constexpr int kAlongX = 2;
const std::string kSpeedRatioName = "speedRatio";

[[nodiscard]] float speedRatioOf(GameEvent* event) {
  Condition* ratio = event->getData(kSpeedRatioName);
  return ratio ? ratio->getValue<float>() : Conveyer::kDefaultSpeedRatio;
}

// Whether a platform at `offset` from its origin, moving the way of `dir` on a row whose way
// out is `rowDir`, has reached the end it moves to.
[[nodiscard]] bool atEnd(int dir, int rowDir, float offset, int range) {
  // The product is positive when both directions have the same sign, so the platform is on its way
  // out.
  if (dir * rowDir > 0)
    return std::abs(offset) >= static_cast<float>(range);
  // Multiplying by rowDir makes an offset on the outward side positive whichever way that is. With
  // rowDir -2, an offset of -3 gives 6 and the platform goes on, while an offset of 1 gives -2 and
  // it has arrived.
  if (dir * rowDir < 0)
    return static_cast<float>(rowDir) * offset <= 0.0f;
  return false;
}

}  // namespace

void Conveyer::exec(GameEvent* event) {
  auto* platform = getEventTarget<ObstaclesBase>(event, CLAZZ);
  ConveyerInfo* row = platform ? getEventRow<ConveyerInfo>(event) : nullptr;
  if (!row)
    return;
  const engine::Vec2 displacement = step(*platform, *row, speedRatioOf(event));
  if (displacement != engine::Vec2())
    carry(*platform, displacement);
}

engine::Vec2 Conveyer::step(ObstaclesBase& platform, const ConveyerInfo& row, float speedRatio) {
  int dir = platform.getDir();
  // A direction of 0 means the platform has not moved yet, so it starts on the row's way out.
  if (dir == 0) {
    dir = row.getDir();
    platform.setDir(dir);
  }
  const int axis = std::abs(dir);
  if (axis != kAlongX && axis != kAlongY)
    return engine::Vec2();
  const engine::Vec2& origin = platform.getOrigin();
  const float offset = axis == kAlongX ? platform.getX() - origin.x : platform.getY() - origin.y;
  if (atEnd(dir, row.getDir(), offset, row.getRange())) {
    if (row.getLoop() != 1)
      return engine::Vec2();
    // The turn and the first move back happen in the same step. With range 100 and 30 per step the
    // offsets run 30, 60, 90, 120, then 90, since the end is tested before the move and not
    // clamped.
    dir = -dir;
    platform.setDir(dir);
  }
  float distance = speedRatio * static_cast<float>(row.getSpeed());
  if (dir < 0)
    distance = -distance;
  return axis == kAlongX ? engine::Vec2(distance, 0.0f) : engine::Vec2(0.0f, distance);
}

void Conveyer::carry(ObstaclesBase& platform, const engine::Vec2& displacement) {
  platform.setX(platform.getX() + displacement.x);
  platform.setY(platform.getY() + displacement.y);
  platform.setPosition(platform.getX(), platform.getY());
  GameService* game = GameService::getInstance();
  const BattleRole* rider = game->getUserRole();
  const TerrainContactHolder* contact = game->getUserRoleContact();
  // Without a contact this stays null and matches no shape, so nobody is carried.
  const CollisionShape* stoodOn = contact ? contact->getTerrainContact().nowOnShape : nullptr;
  bool carriesRider = false;
  for (CollisionShape* shape : platform.getCollisionShapes()) {
    shape->setX(shape->getX() + displacement.x);
    shape->setY(shape->getY() + displacement.y);
    // The loop does not stop at the rider's shape, because the remaining shapes must move too. The
    // flag also means the rider is shifted once, however many shapes there are.
    carriesRider = carriesRider || (shape == stoodOn && rider && !rider->getJumping());
  }
  if (!carriesRider)
    return;
  if (auto* sprite = dynamic_cast<SpriteBase*>(game->getUserRoleNode())) {
    sprite->setX(sprite->getX() + displacement.x);
    sprite->setY(sprite->getY() + displacement.y);
    sprite->setPosition(sprite->getX(), sprite->getY());
  }
}
