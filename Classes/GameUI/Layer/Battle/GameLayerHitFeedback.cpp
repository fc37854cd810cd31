// The battle screen's feedback of hits on the character: the red overlay and the shake (see
// GameLayer.h).
#include <cstdint>
#include <vector>

#include "GameUI/Layer/Battle/GameLayer.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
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
constexpr int kShakeLevel = 0;
constexpr int kShakeTag = 7130;
// The shake's moves: there, back past the start, and home again, twice.
constexpr int kShakeRounds = 2;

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
  if (level != kShakeLevel || !worldNode_ || worldNode_->getActionByTag(kShakeTag))
    return;
  const float step = kShakeSeconds / (kShakeRounds * 3);
  const engine::Vec2 there(kShakeStrength, kShakeStrength);
  std::vector<engine::FiniteTimeAction*> moves;
  for (int round = 0; round < kShakeRounds; ++round) {
    moves.push_back(engine::MoveBy::create(step, there));
    moves.push_back(engine::MoveBy::create(step, there * -2.0f));
    moves.push_back(engine::MoveBy::create(step, there));
  }
  engine::Action* shake = engine::Sequence::createWithVector(moves);
  shake->setTag(kShakeTag);
  worldNode_->runAction(shake);
}
