/*
 * Plays changes of a boss's health as a queue of short animations over two stacked progress bars.
 * `addHp` only adds to `pending_`; the scheduled `checkCostValue` takes from it, lets `stepDamage`
 * or `stepHealing` move the layer state, and animates the bar that was in front. `actionCallback`
 * ends the step and, after a change of layer, prepares both bars for the next one. The layer state
 * is thus ahead of the picture while a step runs, and `animating_` keeps steps from overlapping.
 */
#include "GameUI/Layer/Battle/EnemyHpBar.h"

#include <algorithm>
#include <new>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

constexpr float kFull = 100.0f;
// The least fill the bottom layer shows while health remains.
constexpr float kLeastBottomFill = 0.01f;
constexpr int kFrontZOrder = 2;
constexpr int kBehindZOrder = 1;

// The step's key as the scheduler takes it, made once: longer than a short string holds, it
// would be copied for every change of health asking whether the step is scheduled.
const std::string& stepKey() {
  static const auto* key = new std::string(EnemyHpBar::kStepKey);  // as long as the process
  return *key;
}

}  // namespace

const std::array<engine::Color3B, EnemyHpBar::kColourCount> EnemyHpBar::kColours = {
    engine::Color3B(200, 152, 248), engine::Color3B(0, 144, 248), engine::Color3B(154, 205, 50),
    engine::Color3B(255, 165, 0), engine::Color3B(220, 20, 60)};

EnemyHpBar* EnemyHpBar::create(engine::Sprite* first, engine::Sprite* second,
                               const engine::Vec2& midpoint) {
  auto* bar = new (std::nothrow) EnemyHpBar();
  if (bar && bar->initEnemyHpBar(first, second, midpoint)) {
    bar->autorelease();
    return bar;
  }
  delete bar;
  return nullptr;
}

bool EnemyHpBar::initEnemyHpBar(engine::Sprite* first, engine::Sprite* second,
                                const engine::Vec2& midpoint) {
  if (!first || !second) {
    LOG_WARNING("the boss bar lacks one of its two pictures");
    return false;
  }
  if (!engine::Node::init())
    return false;
  barA_ = makeBar(first, midpoint);
  barB_ = makeBar(second, midpoint);
  addChild(barA_.get(), kFrontZOrder);
  addChild(barB_.get(), kBehindZOrder);
  barA_->setColor(kColours[0]);
  barB_->setColor(kColours[1]);
  return true;
}

engine::ProgressTimer* EnemyHpBar::makeBar(engine::Sprite* sprite, const engine::Vec2& midpoint) {
  // Leaving the parent may drop the last reference to the sprite, so this one keeps it alive until
  // the progress timer has taken it.
  engine::RefPtr<engine::Sprite> held(sprite);
  sprite->removeFromParent();
  engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
  bar->setAnchorPoint(sprite->getAnchorPoint());
  bar->setType(engine::ProgressTimer::Type::BAR);
  bar->setMidpoint(midpoint);
  // Only the width follows the percentage; the height stays whole.
  bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
  bar->setPercentage(kFull);
  return bar;
}

void EnemyHpBar::initBossHp(int maxHp, int layers) {
  if (layers < 1) {
    LOG_WARNING("a boss bar of %d layers gets one layer", layers);
    layers = 1;
  }
  // Whole numbers whose sum is exactly the maximum: 1000 in 3 layers gives 333, 333 and 334.
  // Layers count from 1 at the bottom, so the last entry is the top one.
  const int base = (maxHp - maxHp % layers) / layers;
  capacities_.assign(static_cast<std::size_t>(layers), base);
  capacities_.back() = base + maxHp % layers;
  layer_ = layers;
  layerValue_ = capacities_.back();
}

void EnemyHpBar::addHp(int maxHp, int hp, int change, int layers) {
  // Must come before the split below: `reset` clears the capacities, which makes this same call
  // build new layers from the given maximum.
  if (emptied_ && hp > 0)
    reset();
  if (hp < 1 && change < 0)
    change = kDrainAll;
  pending_ += change;
  // Once the layers exist, `maxHp` and `layers` are ignored until a `reset`.
  if (capacities_.empty())
    initBossHp(maxHp, layers);
  if (!isScheduled(stepKey()))
    schedule([this](float dt) { checkCostValue(dt); }, stepKey());
}

void EnemyHpBar::checkCostValue(float /*dt*/) {
  // Changes that arrive during a step gather in `pending_`, where damage and healing offset each
  // other before the next step is worked out.
  if (pending_ == 0 || animating_ || capacities_.empty())
    return;
  // Fetched before the step is computed, since a step that crosses a layer swaps the front bar,
  // and the animation belongs to the bar of the layer being left.
  engine::ProgressTimer* animated = frontBar();
  float fill = pending_ < 0 ? stepDamage() : stepHealing();
  // 1 of 200 left would be 0.005 and is raised to 0.01. A step that has just crossed into layer 1
  // still drains the old bar, and an emptied bar must reach 0, so both are exempt.
  if (layer_ == 1 && !layerChanged_ && !emptied_ && fill < kLeastBottomFill)
    fill = kLeastBottomFill;
  animated->runAction(stepTo(fill * kFull));
  animating_ = true;
}

engine::Action* EnemyHpBar::stepTo(float percentage) {
  // Made once for all the steps; one still running (on a bar taken out meanwhile) keeps its own.
  if (!step_ || step_->getTarget()) {
    stepFill_ = engine::ProgressTo::create(kStepSeconds, percentage);
    step_ = engine::Sequence::create(stepFill_.get(),
                                     engine::CallFunc::create([this]() { actionCallback(); }));
    // The tag sits on the whole sequence, so that `reset` can stop the animation together with its
    // callback.
    step_->setTag(kProgressActionTag);
  }
  stepFill_->setPercentage(percentage);
  return step_.get();
}

float EnemyHpBar::stepDamage() {
  // With 203 left and 250 damage, 47 stays pending, the layer below starts at its full capacity
  // and the old bar runs to 0. Damage equal to what is left does not cross: the layer stays
  // current at 0 until more damage comes.
  if (layer_ >= 2 && -pending_ > layerValue_) {
    layerChanged_ = true;
    pending_ += layerValue_;
    --layer_;
    layerValue_ = capacity(layer_);
    switchFrontBar();
    return 0.0f;
  }
  if (layer_ == 1 && -pending_ > layerValue_) {
    layerValue_ = 0;
    emptied_ = true;
    // Damage beyond the last layer is discarded, so no further step follows.
    pending_ = 0;
    return 0.0f;
  }
  layerValue_ += pending_;
  pending_ = 0;
  return fillOf(layerValue_, layer_);
}

float EnemyHpBar::stepHealing() {
  const int top = static_cast<int>(capacities_.size());
  if (layerValue_ + pending_ > capacity(layer_)) {
    if (layer_ == top) {
      layerValue_ = capacity(layer_);
      pending_ = 0;
      return 1.0f;
    }
    layerChanged_ = true;
    // Only the missing part is used up: at 150 of 200, healing by 80 fills the layer with 50 and
    // carries 30 into the one above.
    pending_ -= capacity(layer_) - layerValue_;
    ++layer_;
    layerValue_ = 0;
    switchFrontBar();
    return 1.0f;
  }
  layerValue_ += pending_;
  pending_ = 0;
  return fillOf(layerValue_, layer_);
}

float EnemyHpBar::fillOf(int value, int layer) const {
  const int cap = capacity(layer);
  if (cap <= 0)
    return 0.0f;
  return static_cast<float>(value) / static_cast<float>(cap);
}

void EnemyHpBar::actionCallback() {
  // Cleared ahead of the early returns, or the next pending change would never start.
  animating_ = false;
  if (!layerChanged_)
    return;
  layerChanged_ = false;
  const int top = static_cast<int>(capacities_.size());
  // Nothing lies beneath layer 1, so a step ending there leaves the bars' order, fill and colours
  // as they are.
  if ((layer_ == top && layerValue_ == capacity(layer_)) || layer_ < 2)
    return;
  // Going down, the drained bar is refilled because it now stands behind for the next layer; going
  // up, the new front bar has to grow from nothing.
  if (pending_ < 0) {
    barA_->setPercentage(kFull);
    barB_->setPercentage(kFull);
  } else if (pending_ > 0) {
    frontBar()->setPercentage(0.0f);
  }
  colourBars();
}

void EnemyHpBar::colourBars() {
  // Layer 5 gives colours 0 and 1, layer 2 gives 3 and 4. Layer 7 gives -2 and -1, which
  // `colourAt` both turns into 0.
  const int c = kColourCount - layer_;
  engine::ProgressTimer* front = frontBar();
  engine::ProgressTimer* behind = frontBar_ == 1 ? barB_.get() : barA_.get();
  front->setLocalZOrder(kFrontZOrder);
  behind->setLocalZOrder(kBehindZOrder);
  front->setColor(colourAt(c));
  behind->setColor(colourAt(c + 1));
}

const engine::Color3B& EnemyHpBar::colourAt(int index) {
  // More layers than colours share the outermost colours.
  return kColours[static_cast<std::size_t>(std::clamp(index, 0, kColourCount - 1))];
}

void EnemyHpBar::reset() {
  pending_ = 0;
  frontBar_ = 1;
  layer_ = 1;
  layerValue_ = 0;
  animating_ = false;
  layerChanged_ = false;
  emptied_ = false;
  for (engine::ProgressTimer* bar : {barA_.get(), barB_.get()}) {
    // Stopping the step also drops its callback, which could otherwise act on the fresh state;
    // `animating_` is therefore cleared by hand above.
    bar->stopActionByTag(kProgressActionTag);
    bar->setPercentage(kFull);
  }
  barA_->setLocalZOrder(kFrontZOrder);
  barB_->setLocalZOrder(kBehindZOrder);
  capacities_.clear();
  barA_->setColor(kColours[0]);
  barB_->setColor(kColours[1]);
}
