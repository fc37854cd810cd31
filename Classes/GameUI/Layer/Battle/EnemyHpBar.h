// The boss's health bar: the boss's health split into stacked layers of colour, two bars drawn
// one over the other showing the current layer (front) and the one below it (behind).
//
// `initBossHp` splits the maximum health into layers: each holds (max - max mod n) / n, the
// top layer the rest as well (1003 in 5 layers: 200, 200, 200, 200, 203). A change
// (`addHp`) is recorded and played out by `checkCostValue` every frame, one step at a time,
// each step a 0.3 s animation of the front bar (action tag kProgressActionTag):
//   - damage larger than what is left of the layer drains it to 0 and goes on with the layer
//     below, full, the bars swapping places; in the bottom layer it drains the bar and the bar
//     is emptied;
//   - healing beyond the layer fills it and goes on in the layer above, empty; at the top
//     layer it stops full;
//   - the bottom layer never shows less than 1 % while health remains;
//   - a killing blow (health below 1 after damage) drains every layer.
// When a step that crossed into another layer ends (`actionCallback`) the bars take the
// colours of their layers: with c = kColourCount - layer, the front bar colour c and the bar
// behind colour c + 1 (the colours of kColours, the top layer's first). The next positive
// health after the bar emptied starts it afresh (`reset`). The steps share one animation, made
// with the first, so that a boss fight's steps allocate nothing.
//
// A layer of capacity 0 (a maximum below the layer count) shows empty; a layer count below 1
// makes one layer.
//
// Ownership: reference counted like every node; it holds both bars as children and a
// reference each. GL thread only.
#pragma once

#include <array>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ProgressTo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class EnemyHpBar : public engine::Node {
 public:
  static constexpr int kProgressActionTag = 1000;
  static constexpr float kStepSeconds = 0.3f;
  static constexpr int kColourCount = 5;
  static const std::array<engine::Color3B, kColourCount> kColours;
  // The change a killing blow records: more than any bar holds.
  static constexpr int kDrainAll = -9999999;
  // The key of the per-frame step on the scheduler.
  static constexpr const char* kStepKey = "EnemyHpBar::checkCostValue";

  // A bar of the two sprites (taken out of their parents) filling from the midpoint; null
  // (logged) when a sprite is missing.
  [[nodiscard]] static EnemyHpBar* create(engine::Sprite* first, engine::Sprite* second,
                                          const engine::Vec2& midpoint);

  // Splits the maximum health into `layers` layers (at least one) and stands at the top one,
  // full.
  void initBossHp(int maxHp, int layers);
  // Records a change of the boss's health (`hp` after it, `change` negative for damage), the
  // layers made on the first call, and plays it out from the next frame on.
  void addHp(int maxHp, int hp, int change, int layers);
  // One step of the recorded change, unless a step is being animated.
  void checkCostValue(float dt);
  // The end of a step's animation.
  void actionCallback();
  // Back to the state before the first change: no layers, both bars full.
  void reset();

  const std::vector<int>& getLayerCapacities() const { return capacities_; }
  int getCurrentLayer() const { return layer_; }
  int getLayerValue() const { return layerValue_; }
  int getPendingChange() const { return pending_; }
  // 1 while bar A shows the current layer, 2 while bar B does.
  int getFrontBar() const { return frontBar_; }
  [[nodiscard]] bool isAnimating() const { return animating_; }
  [[nodiscard]] bool isEmptied() const { return emptied_; }
  [[nodiscard]] engine::ProgressTimer* getBarA() const { return barA_.get(); }
  [[nodiscard]] engine::ProgressTimer* getBarB() const { return barB_.get(); }

 protected:
  EnemyHpBar() = default;

 private:
  [[nodiscard]] bool initEnemyHpBar(engine::Sprite* first, engine::Sprite* second,
                                    const engine::Vec2& midpoint);
  [[nodiscard]] static engine::ProgressTimer* makeBar(engine::Sprite* sprite,
                                                      const engine::Vec2& midpoint);
  // The step's animation of the front bar to the percentage, reused from step to step.
  [[nodiscard]] engine::Action* stepTo(float percentage);
  // The fill the step leaves the current layer at, 0 to 1.
  float stepDamage();
  float stepHealing();
  // The layer's share that is left, 0 for a layer of capacity 0.
  float fillOf(int value, int layer) const;
  int capacity(int layer) const { return capacities_[static_cast<std::size_t>(layer - 1)]; }
  void switchFrontBar() { frontBar_ = frontBar_ == 1 ? 2 : 1; }
  engine::ProgressTimer* frontBar() const { return frontBar_ == 1 ? barA_.get() : barB_.get(); }
  // Puts the bars in their order and colours for the current layer.
  void colourBars();
  static const engine::Color3B& colourAt(int index);

  engine::RefPtr<engine::ProgressTimer> barA_;
  engine::RefPtr<engine::ProgressTimer> barB_;
  engine::RefPtr<engine::Action> step_;
  engine::RefPtr<engine::ProgressTo> stepFill_;
  std::vector<int> capacities_;
  int pending_ = 0;
  int layer_ = 1;
  int layerValue_ = 0;
  int frontBar_ = 1;
  bool animating_ = false;
  bool layerChanged_ = false;
  bool emptied_ = false;
};
