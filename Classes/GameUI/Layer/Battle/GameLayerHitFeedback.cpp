// The battle screen's feedback of hits on the character: the red overlay and the shake (see
// GameLayer.h).
#include <cstdint>

#include "GameUI/Layer/Battle/GameLayer.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Shake.h"
#include "engine/scene/LayerColor.h"

namespace {

// Over the world, under the labels (z-order 1000).
constexpr int kOverlayZOrder = 900;
const engine::Color4B kOverlayRed(200, 0, 0, 0);
constexpr float kScreenHeight = 480.0f;
constexpr std::uint8_t kHitOpacity = 90;
// The low-health pulse between these opacities, each way in kPulseSeconds.
constexpr std::uint8_t kPulseHigh = 70;
constexpr std::uint8_t kPulseLow = 20;
constexpr float kPulseSeconds = 0.5f;
constexpr int kHitLevel = 0;
constexpr int kLowHealthLevel = 1;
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

void GameLayer::runHitAction(int level) {
  hitLevel_ = level;
  if (!hitOverlay_) {
    hitOverlay_ = engine::LayerColor::create(kOverlayRed, kScreenWidth, kScreenHeight);
    addChild(hitOverlay_.get(), kOverlayZOrder);
  }
  hitOverlay_->stopAllActions();
  if (level == kHitLevel) {
    hitOverlay_->setOpacity(kHitOpacity);
    hitOverlay_->runAction(engine::FadeTo::create(kHitFlashSeconds, 0));
  } else if (level == kLowHealthLevel) {
    hitOverlay_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(kPulseSeconds, kPulseHigh),
                                 engine::FadeTo::create(kPulseSeconds, kPulseLow))));
  } else {
    hitOverlay_->setOpacity(0);
  }
}

void GameLayer::runShakeAction(int level) {
  if (!worldNode_ || worldNode_->getActionByTag(kShakeTag))
    return;
  const ShakeStrength& shake = shakeOfLevel(level);
  engine::Action* action = engine::Shake::create(shake.seconds, shake.strength);
  action->setTag(kShakeTag);
  worldNode_->runAction(action);
}
