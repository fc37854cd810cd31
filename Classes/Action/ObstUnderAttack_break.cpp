/*
 * Bursts debris at the target's place when the event runs, and loads the same row's armature
 * beforehand so the pieces have a look to show.
 */
#include "Action/ObstUnderAttack_break.h"

#include "GameUI/Sprite/Element/DebrisBurst.h"
#include "GameUI/Sprite/Element/ElementBodySprite.h"
#include "GameUI/Sprite/SpriteBase.h"

void ObstUnderAttack_break::exec(GameEvent* event) {
  // Looked up as SpriteBase, so the target need not be an obstacle; only its bounding box is used.
  auto* target = getEventTarget<SpriteBase>(event, CLAZZ);
  DebrisInfo* row = target ? getEventRow<DebrisInfo>(event) : nullptr;
  if (!row)
    return;
  DebrisBurst::breakObstacle(target->getBoundingBox(), row->getResName(), row->getCount(),
                             row->getmaxIndex());
}

void ObstUnderAttack_break::preload(DebrisInfo* row) {
  // A debris without an armature is logged by the load; its pieces then show nothing.
  if (row)
    static_cast<void>(ElementBodySprite::loadTex(row->getResName()));
}

void ObstUnderAttack_break::loadTex(int id) {
  preload(getStoredRow<DebrisInfo>(id));
}

void ObstUnderAttack_break::loadTex(int id, const engine::ValueMap& valueMap) {
  preload(getStoredRow<DebrisInfo>(id, valueMap));
}
