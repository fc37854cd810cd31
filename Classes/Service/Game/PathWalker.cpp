/*
 * Copies what route planning needs out of an enemy's configuration, counting a jump as possible
 * when its animation is non-empty.
 */
#include "Service/Game/PathWalker.h"

#include "Model/Config/EnemyInfo.h"

PathWalker PathWalker::of(const EnemyInfo& info, float bodyHeight) {
  PathWalker walker;
  walker.kind = info.getId();
  walker.speed = info.getSpeed();
  walker.canJump = !info.getJumpAnm().empty();
  walker.canDoubleJump = !info.getJump2Anm().empty();
  walker.bodyHeight = bodyHeight;
  return walker;
}
