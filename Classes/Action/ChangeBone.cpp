/*
 * Swaps what one bone of the target shows for another armature and wires that armature's events to
 * the target. The bone, the armature data and the new armature are each checked before the bone is
 * touched, so a failure at any of these steps leaves the old look in place. The loadTex forms read
 * the same armature ahead of time.
 */
#include "Action/ChangeBone.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Config/ChangeBoneInfo.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

void ChangeBone::exec(GameEvent* event) {
  auto* sprite = getEventTarget<OwnerSpriteBase>(event, CLAZZ);
  ChangeBoneInfo* row = sprite ? getEventRow<ChangeBoneInfo>(event) : nullptr;
  if (!row)
    return;
  // Looked up first, so a missing bone costs no file read.
  engine::Bone* bone = sprite->getMainBone(row->getBoneName());
  if (!bone) {
    LOG_WARNING("ChangeBone: the target has no bone \"%s\"; nothing changed",
                row->getBoneName().c_str());
    return;
  }
  const std::string& resName = row->getResName();
  // The data has to be loaded before Armature::create can build from it by name, and this call
  // covers a part that was not preloaded.
  if (!ActorDisplay::loadArmature(kFolder, resName)) {
    LOG_WARNING("ChangeBone: no armature \"%s\"; bone \"%s\" unchanged", resName.c_str(),
                row->getBoneName().c_str());
    return;
  }
  engine::Armature* part = engine::Armature::create(resName);
  if (!part)
    return;  // logged by the armature
  part->getAnimation()->playWithIndex(0);
  // The part is a display of the sprite's own armature, so it never outlives the sprite.
  part->getAnimation()->setFrameEventCallFunc(
      [sprite](engine::Bone* from, const std::string& name, int origin, int current) {
        sprite->onFrameEvent(from, name, origin, current);
      });
  part->getAnimation()->setMovementEventCallFunc(
      [sprite](engine::Armature* armature, engine::MovementEventType type,
               const std::string& movement) { sprite->animationEvent(armature, type, movement); });
  // The part goes into display slot 0, and the switch to index 0 makes the bone show it even if
  // another slot was showing.
  bone->addDisplay(part, 0);
  bone->changeDisplayWithIndex(0, true);
}

void ChangeBone::preload(const ChangeBoneInfo* row) {
  // A part the package lacks is noted by the loader; the battle loads on without it.
  if (row)
    static_cast<void>(ActorDisplay::loadArmature(kFolder, row->getResName()));
}

void ChangeBone::loadTex(int id) {
  preload(getStoredRow<ChangeBoneInfo>(id));
}

void ChangeBone::loadTex(int id, const engine::ValueMap& valueMap) {
  preload(getStoredRow<ChangeBoneInfo>(id, valueMap));
}
