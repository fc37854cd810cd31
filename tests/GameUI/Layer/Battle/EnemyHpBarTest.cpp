// The boss bar: how it splits the health into layers and how it plays damage and healing out
// layer by layer, with the bars' colours and order.
#include "GameUI/Layer/Battle/EnemyHpBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"

namespace {

// The fixture shows one boss bar and plays its changes out in two ways: by the bar's own scheduled
// step, or by hand through `record`, `step` and `playOut`. The hand-driven way stops after each
// layer, where the current layer, its value, the change still pending and both progress bars can
// be compared.
class EnemyHpBarTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    bar = EnemyHpBar::create(engine::Sprite::create(), engine::Sprite::create(),
                             engine::Vec2(0.0f, 0.0f));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // bar.
    ASSERT_NE(bar, nullptr);
    show(bar.get());
  }

  // Records a change; its steps are then taken by hand (`step`), each animated to its end by
  // the frames, so that a test sees the bars between two steps.
  void record(int maxHp, int hp, int change) {
    bar->addHp(maxHp, hp, change, 5);
    // `addHp` has scheduled the step that would take the change on later frames. Without this line
    // the frames run in `step` would take further steps of their own.
    bar->unschedule(EnemyHpBar::kStepKey);
  }
  // The cap of 100 frames makes an animation that never ends fail the checks that follow instead
  // of hanging the run.
  void step() {
    bar->checkCostValue(kFrame);
    for (int i = 0; i < 100 && bar->isAnimating(); ++i) frame();
  }
  void playOut() {
    for (int i = 0; i < 100 && bar->getPendingChange() != 0; ++i) step();
  }

  // The two bars take turns in front: draining the top layer hands the front from bar 1 to bar 2.
  // A test that has taken steps therefore asks for the front bar rather than naming A or B.
  engine::ProgressTimer* front() const {
    return bar->getFrontBar() == 1 ? bar->getBarA() : bar->getBarB();
  }
  engine::ProgressTimer* behind() const {
    return bar->getFrontBar() == 1 ? bar->getBarB() : bar->getBarA();
  }

  engine::RefPtr<EnemyHpBar> bar;
};

struct SplitCase {
  const char* name;
  int maxHp;
  int layers;
  // Ordered from the bottom layer to the top one, so `back()` is the layer the boss starts on.
  std::vector<int> capacities;
};

TEST_F(EnemyHpBarTest, SplitsTheMaximumIntoLayersTheTopOneTakingTheRest) {
  // Each layer gets the whole-number quotient and the top one also the remainder: 1003 / 5 is 200
  // with 3 left, so the top holds 203. With 3 / 5 the quotient is 0 and the top holds all 3. A
  // layer count below 1 is taken as 1.
  const std::vector<SplitCase> cases = {
      {"1003 in five", 1003, 5, {200, 200, 200, 200, 203}},
      {"even", 1000, 5, {200, 200, 200, 200, 200}},
      {"less health than layers", 3, 5, {0, 0, 0, 0, 3}},
      {"no health", 0, 5, {0, 0, 0, 0, 0}},
      {"no layers make one", 10, 0, {10}},
      {"negative layers make one", 10, -2, {10}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    bar->reset();
    bar->initBossHp(c.maxHp, c.layers);
    EXPECT_EQ(bar->getLayerCapacities(), c.capacities);
    EXPECT_EQ(bar->getCurrentLayer(), static_cast<int>(c.capacities.size()));
    EXPECT_EQ(bar->getLayerValue(), c.capacities.back());
  }
}

TEST_F(EnemyHpBarTest, AHitLargerThanTheLayerDrainsItAndGoesOnBelowFromFull) {
  // The top layer holds 203, so the hit of 250 empties it and leaves 47 to take from the layer
  // below.
  bar->addHp(1003, 753, -250, 5);
  EXPECT_FALSE(bar->isAnimating()) << "the change plays out from the next frame on";
  frame();
  ASSERT_TRUE(bar->isAnimating());
  EXPECT_NE(bar->getBarA()->getActionByTag(EnemyHpBar::kProgressActionTag), nullptr)
      << "the drained top layer's bar runs down";
  EXPECT_EQ(bar->getCurrentLayer(), 4);
  EXPECT_EQ(bar->getLayerValue(), 200) << "the layer below starts full";
  EXPECT_EQ(bar->getPendingChange(), -47);
  EXPECT_EQ(bar->getFrontBar(), 2);
  // The remaining -47 must wait: with the step still scheduled, it could be taken during the
  // frames that only finish the first animation.
  bar->unschedule(EnemyHpBar::kStepKey);
  for (int i = 0; i < 100 && bar->isAnimating(); ++i) frame();
  // The drained bar is full again because it now stands behind, as the layer that will show next.
  EXPECT_FLOAT_EQ(bar->getBarA()->getPercentage(), 100.0f);
  EXPECT_FLOAT_EQ(bar->getBarB()->getPercentage(), 100.0f);
  EXPECT_EQ(bar->getBarB()->getLocalZOrder(), 2) << "the new layer's bar comes in front";
  EXPECT_EQ(bar->getBarA()->getLocalZOrder(), 1);
  EXPECT_EQ(bar->getBarB()->getColor(), EnemyHpBar::kColours[1]) << "the colours step down";
  EXPECT_EQ(bar->getBarA()->getColor(), EnemyHpBar::kColours[2]);

  step();
  EXPECT_EQ(bar->getPendingChange(), 0);
  EXPECT_EQ(bar->getCurrentLayer(), 4);
  // 200 - 47 = 153, and 153 of 200 is 76.5 percent.
  EXPECT_EQ(bar->getLayerValue(), 153);
  EXPECT_NEAR(bar->getBarB()->getPercentage(), 76.5f, 0.01f);
}

TEST_F(EnemyHpBarTest, EachLayerDrainedMovesTheColoursDownOneStep) {
  record(1000, 0, -1000);
  // The loop ends at layer 2, the last with another layer beneath it. The top layer 5 has colour
  // 0, so on layer 4 the front has colour 1 and the one behind colour 2.
  for (int layer = 4; layer >= 2; --layer) {
    SCOPED_TRACE(layer);
    step();
    ASSERT_EQ(bar->getCurrentLayer(), layer);
    EXPECT_EQ(front()->getColor(), EnemyHpBar::kColours[static_cast<std::size_t>(5 - layer)]);
    EXPECT_EQ(behind()->getColor(), EnemyHpBar::kColours[static_cast<std::size_t>(6 - layer)]);
    EXPECT_EQ(front()->getLocalZOrder(), 2);
    EXPECT_EQ(behind()->getLocalZOrder(), 1);
  }
}

TEST_F(EnemyHpBarTest, AKillingBlowDrainsEveryLayer) {
  // The change says only -5, but the health left is 0. The health decides, so the bar drains
  // completely instead of stopping 5 lower.
  record(1003, 0, -5);
  EXPECT_EQ(bar->getPendingChange(), EnemyHpBar::kDrainAll);
  playOut();
  EXPECT_TRUE(bar->isEmptied());
  EXPECT_EQ(bar->getCurrentLayer(), 1);
  EXPECT_EQ(bar->getLayerValue(), 0);
  EXPECT_FLOAT_EQ(front()->getPercentage(), 0.0f);
}

TEST_F(EnemyHpBarTest, HealingAboveTheTopStaysAtTheTopFull) {
  record(1003, 903, -100);
  playOut();
  // Only 100 are missing, the top layer being at 103 of 203; the other 400 of the healing are
  // dropped.
  record(1003, 1003, 500);
  playOut();
  EXPECT_EQ(bar->getCurrentLayer(), 5);
  EXPECT_EQ(bar->getLayerValue(), 203);
  EXPECT_FLOAT_EQ(front()->getPercentage(), 100.0f);
}

TEST_F(EnemyHpBarTest, HealingBeyondALayerFillsItAndGoesOnAbove) {
  record(1000, 700, -300);
  playOut();
  ASSERT_EQ(bar->getCurrentLayer(), 4);
  ASSERT_EQ(bar->getLayerValue(), 100);
  // Layer 4 stands at 100 of 200, so 100 of the 150 fill it and 50 go on to the layer above, where
  // they make 25 percent.
  record(1000, 850, 150);
  step();
  EXPECT_EQ(bar->getCurrentLayer(), 5);
  EXPECT_EQ(bar->getPendingChange(), 50);
  EXPECT_FLOAT_EQ(front()->getPercentage(), 0.0f) << "the layer above starts empty";
  EXPECT_EQ(front()->getColor(), EnemyHpBar::kColours[0]);
  step();
  EXPECT_EQ(bar->getLayerValue(), 50);
  EXPECT_NEAR(front()->getPercentage(), 25.0f, 0.01f);
}

TEST_F(EnemyHpBarTest, TheBottomLayerNeverShowsLessThanOnePercentWhileHealthRemains) {
  // Four layers take 800 of the 999 and the bottom one the other 199, leaving 1. The bar must
  // still differ from that of a dead boss, which shows 0.
  record(1000, 1, -999);
  playOut();
  EXPECT_FALSE(bar->isEmptied());
  EXPECT_EQ(bar->getCurrentLayer(), 1);
  EXPECT_EQ(bar->getLayerValue(), 1);
  EXPECT_FLOAT_EQ(front()->getPercentage(), 1.0f) << "1 of 200 is 0.5 %";
}

TEST_F(EnemyHpBarTest, TheFirstPositiveUpdateAfterEmptyingStartsAfresh) {
  record(1003, 0, -1003);
  playOut();
  ASSERT_TRUE(bar->isEmptied());
  record(1003, 0, -10);
  EXPECT_TRUE(bar->isEmptied()) << "a further blow at no health changes nothing";
  // The change is 0; positive health alone is enough to restart an emptied bar. The new maximum is
  // split again, 2000 / 5 = 400, and the front goes back to bar A.
  record(2000, 2000, 0);
  EXPECT_FALSE(bar->isEmptied());
  EXPECT_EQ(bar->getLayerCapacities(), (std::vector<int>{400, 400, 400, 400, 400}));
  EXPECT_EQ(bar->getCurrentLayer(), 5);
  EXPECT_EQ(bar->getFrontBar(), 1);
  EXPECT_FLOAT_EQ(bar->getBarA()->getPercentage(), 100.0f);
  EXPECT_EQ(bar->getBarA()->getColor(), EnemyHpBar::kColours[0]);
  EXPECT_EQ(bar->getBarA()->getLocalZOrder(), 2);
}

TEST_F(EnemyHpBarTest, LayersOfNoCapacityShowEmptyAndDivideByNothing) {
  // The split is 0, 0, 0, 0, 3, so only the top layer has a capacity, and 1 of 3 shows as a third.
  record(3, 1, -2);
  playOut();
  EXPECT_NEAR(front()->getPercentage(), 100.0f / 3.0f, 0.01f);
  record(3, 0, -1);
  // The kill drains on through the four layers of capacity 0, where value over capacity would be 0
  // / 0 and give NaN.
  playOut();
  EXPECT_TRUE(bar->isEmptied());
  for (engine::ProgressTimer* timer : {bar->getBarA(), bar->getBarB()})
    EXPECT_FALSE(std::isnan(timer->getPercentage()));
  EXPECT_FLOAT_EQ(front()->getPercentage(), 0.0f);
}

}  // namespace
