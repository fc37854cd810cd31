// The player's character's main movements by number: the skin's armature holds a set of ten
// movements for each hero action of a gun, so a request below kFirstFixedMovement plays the
// request's place in the held gun's set; a request from kFirstFixedMovement on plays as it is.
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"

namespace {

constexpr int kMovementsPerSet = 10;
// An idle variation is the movement at this place of its set; it counts as the set's idle.
constexpr int kIdleVariationPlace = 7;

}  // namespace

int UserRole::mainMovementIndex(int request, int heroAction) {
  if (request >= kFirstFixedMovement)
    return request;
  return request + (heroAction - 1) * kMovementsPerSet;
}

void UserRole::playMainByIndex(int request, bool force, bool /*unused*/) {
  engine::Armature* armature = getArmature();
  if (!armature || getSkilling() || getDeadth())
    return;
  const int index = mainMovementIndex(request, heroAction());
  if (index == mainIndex_ && !force)
    return;
  if (index < kFirstFixedMovement && (mainIndex_ >= kFirstFixedMovement || mainIndex_ == -1))
    showGunInHand();
  mainIndex_ =
      index % kMovementsPerSet == kIdleVariationPlace ? index - kIdleVariationPlace : index;
  // A new main movement ends the knife combo's strike; a queued strike still starts.
  comboActive_ = false;
  comboStep_ = 0;
  armature->getAnimation()->playWithIndex(index);
}

void UserRole::showGunInHand() {
  const GunInfo* gun = heldGunInfo();
  if (gun && gun->getOtherGunId() != 0) {
    for (const char* name : {kDualGunRightBone, kDualGunLeftBone}) {
      if (engine::Bone* bone = getMainBone(name))
        bone->changeDisplayWithIndex(0, true);
    }
    return;
  }
  engine::Bone* bone = getMainBone(kGunBone);
  if (bone && gunIndex_ >= 0 && !guns_.empty())
    bone->changeDisplayWithIndex(gunIndex_ % static_cast<int>(guns_.size()), true);
}
