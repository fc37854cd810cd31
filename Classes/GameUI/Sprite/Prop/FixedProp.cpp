/*
 * Runs each prop kind from its table row, with optional hooks at the drop, the collection and the
 * arrival. The row's withBase flag chooses between the base class's collecting and a shorter path
 * here, and it must pick the same side in both steps.
 */
#include "GameUI/Sprite/Prop/FixedProp.h"

#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"

void* FixedProp::createInstance(const std::string& className) {
  for (const FixedPropKind& kind : fixedPropKinds()) {
    if (className == kind.name)
      return setUpRegistered(new FixedProp(kind));
  }
  return nullptr;
}

std::string FixedProp::getClassName() const {
  return kind_->name;
}

bool FixedProp::init(const std::string& /*className*/) {
  if (!initShowing(kind_->armature, "", kind_->scale))
    return false;
  setHudKind(kind_->hudKind);
  return true;
}

void FixedProp::resetState(const DropElementVO& description) {
  startFalling(description);
  // Cleared before the kind's drop hook, which may set a grant of its own; a later clearing would
  // wipe it.
  setGrant(0, 0);
  if (kind_->target == FixedPropKind::Target::kScreenPoint)
    setTarget(kind_->x, kind_->y);
  if (kind_->onDropped)
    kind_->onDropped(*this, description);
  scheduleOnce([this](float dt) { vanish(dt); }, kVanishAfterSeconds, "Prop::vanish");
}

void FixedProp::geted() {
  if (isGot())
    return;
  if (kind_->withBase) {
    Prop::geted();
  } else {
    // Marked first, so a second call returns at the top.
    setGot(true);
    unscheduleAllCallbacks();
    setLocalZOrder(kCollectedZOrder);
    engine::Vec2 top;
    if (kind_->target == FixedPropKind::Target::kPlayerTop && playerTop(top))
      setTarget(top.x, top.y);
    SoundService::getInstance()->playEffect(kind_->ownSound, false);
  }
  if (kind_->onCollected)
    kind_->onCollected(*this);
}

void FixedProp::onActionEnd() {
  if (kind_->withBase) {
    Prop::onActionEnd();
  } else {
    setMovable(false);
    leaveBattle();
  }
  if (kind_->onArrived)
    kind_->onArrived(*this);
}
