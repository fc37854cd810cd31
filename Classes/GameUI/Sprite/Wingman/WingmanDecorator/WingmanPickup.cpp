/*
 * Runs a loop of collecting and dropping. Each battle `AI` claims the matching props and gives
 * each an arrival callback; the arrivals raise `pickedCount_`, and a later `pickup` that finds the
 * count full resets it and starts the drop movement. The frame events of that movement come back
 * through the handler set in `setWingman` and create the new props.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanPickup.h"

#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanEffect.h"
#include "Model/Config/DropPropInfo.h"
#include "Service/DataBase/Finders/WingmanPickupInfoFinder.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/UtilMath.h"
#include "engine/armature/ArmatureAnimation.h"

IMPLEMENT_CLASS(WingmanPickup)

WingmanPickup::WingmanPickup() = default;

bool WingmanPickup::initInfo() {
  info_ = readRow<WingmanPickupInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanPickup::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  WingmanBase& wingman = *getWingman();
  if (owner()) {
    effect_ = makeEffect(info_->getGxResources());
    wingman_effect::setShown(effect_.get(), false);
    const engine::Rect area = wingman.getBoundingBox();
    wingman_effect::addTo(
        wingman, effect_.get(), 0,
        engine::Vec2(area.size.width / 2.0f + static_cast<float>(info_->getOffsetX()),
                     area.size.height / 2.0f + static_cast<float>(info_->getOffsetY())));
  }
  // Set with or without a character, and it holds a bare `this`, so it must not outlive the
  // decorator.
  wingman.setFrameEventHandler(
      [this](engine::Bone* /*bone*/, const std::string& /*event*/) { dropProps(); });
  return true;
}

void WingmanPickup::AI(float dt) {
  WingmanDecorator::AI(dt);
  if (owner())
    pickup();
}

bool WingmanPickup::wanted(const Prop& prop) const {
  const GoodsDropInfo* row = prop.getGoodsDropInfo();
  // A prop without a goods row is skipped, and one already taken is not claimed twice, which would
  // replace its arrival callback.
  return row && row->getGoosId() == info_->getGoodsId() && !prop.isGot();
}

void WingmanPickup::pickup() {
  for (engine::Node* node : GameService::getInstance()->getProps()) {
    auto* prop = dynamic_cast<Prop*>(node);
    if (prop && wanted(*prop))
      drawIn(*prop);
  }
  const int wantedCount = info_->getPickupNum();
  // The count rises in `onArrival`, not when a prop is claimed, so props still in flight do not
  // count yet. A `pickupNum` of 0 or less never starts a drop.
  if (wantedCount <= 0 || pickedCount_ < wantedCount)
    return;
  wingman_effect::setShown(effect_.get(), false);
  pickedCount_ = 0;
  // A running action of higher priority keeps its movement; the count starts again anyway.
  (void)getWingman()->playAnimation(kDropMovement, kDropPriority, kDropRequest);
}

void WingmanPickup::drawIn(Prop& prop) {
  prop.setAbsorbed(true);
  prop.setAbsorbedOffsetX(info_->getOffsetX());
  prop.setAbsorbedOffsetY(info_->getOffsetY());
  prop.geted();
  // The prop can still be flying when the wingman is gone, so the callback keeps a handle and
  // resolves it on arrival instead of keeping a pointer.
  const engine::Handle<WingmanPickup> self = handleOf(this);
  prop.setOnMoveEnd([self] {
    WingmanPickup* pickup = ActorHandles::getInstance().resolve(self);
    return !pickup || pickup->onArrival();
  });
}

bool WingmanPickup::onArrival() {
  // A refused movement only leaves the effect as it was; the prop is counted and the sound asked
  // for either way.
  if (playAction(info_->getAnimationName()) && effect_) {
    effect_->getAnimation()->playWithIndex(0);
    effect_->setVisible(true);
  }
  ++pickedCount_;
  (void)SoundService::getInstance()->playEffect(info_->getPickupSound(), false);  // fire and forget
  return true;
}

void WingmanPickup::dropProps() {
  // Only the drop movement drops: the pick-up movement's own events would drop new props at
  // every prop drawn in, which the wingman would draw in again.
  engine::Armature* main = picture();
  // The picture is checked for null first, as the handler can be called without one to read.
  if (!main || main->getAnimation()->getCurrentMovementID() != kDropMovement)
    return;
  const DropPropInfo* drop = info_->getDropPropInfo();
  (void)SoundService::getInstance()->playEffect(info_->getDropPropSound(), false);
  // Tested after the sound, so an event without a nested row is still heard but drops nothing.
  if (!drop)
    return;
  // The upper bound goes first and is one above the row's maximum: sizes 2 to 4 pass 5 and 2.
  const int count = UtilMath::getRandNumber(drop->getMaxSize() + 1, drop->getMinSize());
  const engine::Rect area = getWingman()->getBoundingBox();
  Prop::dropProps(drop->getDropType(), count, area.getMidX(), area.getMidY());
}
