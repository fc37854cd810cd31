/*
 * Puts a new gun into a role's hands and swaps the visible weapon on its armature. The new gun is
 * made first, so a failure leaves the role as it was. Then the old look is cleared, the new one is
 * hung on the row's bone, and the role is given the gun before its bones are set up again.
 */
#include "Action/EquipGun.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/EquipGunInfo.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

void EquipGun::exec(GameEvent* event) {
  auto* role = getEventTarget<RoleBaseSprite>(event, CLAZZ);
  EquipGunInfo* row = role ? getEventRow<EquipGunInfo>(event) : nullptr;
  if (!row)
    return;
  // The RefPtr keeps the gun alive until the function ends, across all the steps before the role
  // receives it.
  const engine::RefPtr<BaseGunSprite> gun(
      BaseGunSprite::createById(row->getGunId(), role, row->getSkinId(), row->getLevel(), false));
  if (!gun)
    return;  // logged by the gun; the role keeps what it holds
  // Has to run before setGun, because it finds the old look through the gun the role still holds.
  // Without it the old weapon would stay visible when the new one goes on a different bone.
  clearHeldGunLook(*role);
  if (engine::Bone* bone = role->getMainBone(row->getBoneName())) {
    if (engine::Armature* look = gun->getMainArmature())
      bone->addDisplay(look, 0);
  } else {
    LOG_WARNING("EquipGun: the role has no bone \"%s\"; gun %d is held unseen",
                row->getBoneName().c_str(), row->getGunId());
  }
  role->setGun(gun.get());
  role->initBones();
}

void EquipGun::clearHeldGunLook(RoleBaseSprite& role) {
  const BaseGunSprite* held = role.getGun();
  const engine::Armature* oldLook = held ? held->getMainArmature() : nullptr;
  engine::Armature* armature = role.getArmature();
  if (!oldLook || !armature)
    return;
  // The old look is matched by pointer in every display slot of every bone, as the bone it was
  // hung on is not recorded here.
  for (const engine::RefPtr<engine::Bone>& bone : armature->getBones()) {
    for (std::size_t i = 0; i < bone->getDisplayCount(); ++i) {
      if (bone->getDisplay(static_cast<int>(i)) == oldLook)
        bone->addDisplay(engine::Node::create(), static_cast<int>(i));
    }
  }
}

void EquipGun::preload(const EquipGunInfo* row) {
  if (!row)
    return;
  // A bullet the package lacks is logged by its loader; the gun still loads.
  static_cast<void>(BulletBaseSprite::loadByGunId(row->getGunId()));
  BaseGunSprite::loadById(row->getGunId(), row->getSkinId());
}

void EquipGun::loadTex(int id) {
  preload(getStoredRow<EquipGunInfo>(id));
}

void EquipGun::loadTex(int id, const engine::ValueMap& valueMap) {
  preload(getStoredRow<EquipGunInfo>(id, valueMap));
}
