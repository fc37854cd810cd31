/*
 * Moves a sprite along a straight leg described by a config row. exec finds the sprite, rowFor
 * settles which map properties lie over the row, and start turns the result into engine actions.
 * Running actions are stopped before speed and range are checked, so a row that starts no move
 * still halts the sprite.
 */
#include "Action/SpriteMove.h"

#include <cmath>

#include "Action/ScriptTarget.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Model/Config/SpriteMoveInfo.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

void SpriteMove::exec(GameEvent* event) {
  TriggerInfo* trigger = getTriggerInfo(event);
  if (!trigger)
    return;
  SpriteBase* moved = ScriptTarget::addressed(*event, *trigger, CLAZZ);
  SpriteMoveInfo* row = moved ? rowFor(*event, *trigger, *moved) : nullptr;
  if (!row)
    return;
  moved->stopAllActions();
  // Both checks protect start, where speed is a divisor and a shuttle of range 0 would repeat legs
  // of no duration. A negative range passes and points the opposite way.
  if (row->getSpeed() <= 0.0f || row->getRange() == 0) {
    LOG_WARNING("SpriteMove: row %d has speed %g and range %d; no move started", row->getId(),
                static_cast<double>(row->getSpeed()), row->getRange());
    return;
  }
  start(*moved, *row);
}

SpriteMoveInfo* SpriteMove::rowFor(GameEvent& event, const TriggerInfo& trigger,
                                   SpriteBase& moved) {
  ModelBase* stored = getParameterRow(SpriteMoveInfo::CLAZZ, trigger.getActionId());
  if (!stored)
    return nullptr;
  if (trigger.getExecTarget().empty())
    return static_cast<SpriteMoveInfo*>(getObjectWithMapInfo(&event, stored));
  // A named obstacle carries its own properties; any other named sprite has none.
  if (auto* obstacle = dynamic_cast<ObstaclesBase*>(&moved))
    return static_cast<SpriteMoveInfo*>(getObjectWithMapInfo(obstacle->getProperties(), stored));
  return static_cast<SpriteMoveInfo*>(stored);
}

void SpriteMove::start(SpriteBase& moved, const SpriteMoveInfo& row) {
  const float range = static_cast<float>(row.getRange());
  const float angle = static_cast<float>(row.getRotation()) * kRadiansPerDegree;
  // Measured from the origin, not from where the sprite stands, so running the action again does
  // not carry it further: range 100 at 90 degrees gives origin + (0, 100).
  const engine::Vec2 origin = moved.getOrigin();
  const engine::Vec2 there =
      origin + engine::Vec2(std::cos(angle) * range, std::sin(angle) * range);
  const float perSecond = row.getSpeed() * kFramesPerSecond;
  // The sprite may stand away from its origin, so the first leg is timed by the real distance: 240
  // units at speed 2 take 240 / 120 = 2 s.
  const float firstSeconds =
      (there - engine::Vec2(moved.getX(), moved.getY())).length() / perSecond;
  engine::ActionInterval* firstLeg = engine::MoveTo::create(firstSeconds, there);
  if (row.getMoveType() == kElasticMove) {
    moved.runAction(engine::ActionEase::createElasticOut(firstLeg, kElasticPeriod));
    return;
  }
  if (row.getMoveType() != kPlainMove)
    return;
  if (row.getLoop() != 1) {
    moved.runAction(firstLeg);
    return;
  }
  // fabs keeps the duration positive when the range is negative.
  const float legSeconds = std::fabs(range) / perSecond;
  engine::Sequence* shuttle = engine::Sequence::create(engine::MoveTo::create(legSeconds, origin),
                                                       engine::MoveTo::create(legSeconds, there));
  // A repeated action cannot be a part of a sequence: the first leg's end starts it.
  const engine::RefPtr<engine::Sequence> held(shuttle);
  // The captured RefPtr keeps the shuttle alive after this method returns, until the callback
  // needs it.
  moved.runAction(
      engine::Sequence::create(firstLeg, engine::CallFuncN::create([held](engine::Node* node) {
                                 node->runAction(engine::RepeatForever::create(held.get()));
                               })));
}
