// The battle screen's feedback of hits on the character: the hit overlay and the shake (see
// GameLayer.h).
#include "GameUI/Layer/Battle/GameLayer.h"
#include "engine/actions/Shake.h"

namespace {

constexpr int kHideOverlay = -1;
constexpr int kShakeTag = 7130;

// How long and how far the view shakes at a level: 0 the lightest, 1 a longer one, any other
// level the longest and strongest.
struct ShakeStrength {
  float seconds;
  float strength;
};
constexpr ShakeStrength kLightShake{GameLayer::kShakeSeconds, GameLayer::kShakeStrength};
constexpr ShakeStrength kMiddleShake{0.5f, 4.0f};
constexpr ShakeStrength kStrongShake{1.0f, 8.0f};

const ShakeStrength& shakeOfLevel(int level) {
  if (level == 0)
    return kLightShake;
  return level == 1 ? kMiddleShake : kStrongShake;
}

}  // namespace

void GameLayer::runHitAction(int index) {
  auto* overlay = dynamic_cast<engine::Armature*>(getChildByTag(kHitOverlayTag));
  if (!overlay)
    return;
  overlay->setVisible(index != kHideOverlay);
  overlay->getAnimation()->playWithIndex(index == kHideOverlay ? 0 : index);
}

void GameLayer::runShakeAction(int level) {
  if (!worldNode_ || worldNode_->getActionByTag(kShakeTag))
    return;
  const ShakeStrength& shake = shakeOfLevel(level);
  engine::Action* action = engine::Shake::create(shake.seconds, shake.strength);
  action->setTag(kShakeTag);
  worldNode_->runAction(action);
}
