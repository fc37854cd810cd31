/*
 * Small helpers for the effect armatures of decorators; each accepts null and does nothing, so
 * callers can pass on an effect that failed to load without checking it.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanEffect.h"

#include "engine/armature/ArmatureAnimation.h"

namespace wingman_effect {

void addTo(engine::Node& parent, engine::Armature* effect, int zOrder, const engine::Vec2& at) {
  if (!effect)
    return;
  effect->setPosition(at);
  parent.addChild(effect, zOrder);
}

void restartFirstMovement(engine::Armature* effect) {
  // The empty check must come before movements[0] is addressed below.
  if (!effect || effect->getArmatureData().movements.empty())
    return;
  engine::ArmatureAnimation* animation = effect->getAnimation();
  // Compares addresses, not names, to see whether the first movement is running. If it is, it
  // plays on undisturbed, so repeated calls do not throw it back to its start.
  const bool firstPlaying = animation->isPlaying() && animation->getCurrentMovement() ==
                                                          &effect->getArmatureData().movements[0];
  if (!firstPlaying)
    animation->playWithIndex(0);
}

void setShown(engine::Armature* effect, bool shown) {
  if (effect)
    effect->setVisible(shown);
}

void remove(engine::Armature* effect) {
  if (effect)
    effect->removeFromParent();
}

}  // namespace wingman_effect
