// The hidden section's result read from the package: the kills, the goods strip in ascending
// goods id whatever the order they were collected in, an empty strip for no goods, the
// continue press taken once, and the dialog the statistics' presenter opens.
#include "GameUI/Layer/BattleResult/HiddenResultDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Presenter/HiddenResultDialogPresenter.h"
#include "Service/Game/StatisticsService.h"
#include "engine/ui/Label.h"
#include "tests/GameUI/Layer/BattleResult/BattleResultFixture.h"

namespace {

// Opens the hidden section's result dialog and reads back its kills, its goods strip and its
// continue press. open() creates the dialog directly from a kill count and a goods map, while the
// last test goes through StatisticsService and the registered presenter. Both ways end in the
// fixture's dialog member, which stripIds() reads and which keeps the dialog alive after it has
// left the scene.
class SpecialResultDialogTest : public battle_result_testing::BattleResultFixture {
 protected:
  SpecialResultDialog* open(int kills, std::map<int, int> goods) {
    dialog = SpecialResultDialog::createInstance(kills, std::move(goods));
    EXPECT_NE(dialog.get(), nullptr);
    if (dialog)
      scene->addChild(dialog.get());
    frame();
    return dialog.get();
  }
  // The goods ids of the strip's cells from left to right.
  std::vector<int> stripIds() const {
    // Pairs sort by their first value, so the cells are ordered by x position and not by the order
    // in which they were added to the container.
    std::vector<std::pair<float, int>> cells;
    for (engine::Node* child : dialog->getStrip()->getContainer()->getChildren()) {
      auto* cell = dynamic_cast<EveryDayRewardCell*>(child);
      if (cell)
        cells.emplace_back(cell->getPositionX(), cell->getItemId());
    }
    std::sort(cells.begin(), cells.end());
    std::vector<int> ids;
    for (const auto& cell : cells) ids.push_back(cell.second);
    return ids;
  }

  engine::RefPtr<SpecialResultDialog> dialog;
};

TEST_F(SpecialResultDialogTest, TheStripShowsTheGoodsByAscendingId) {
  struct Case {
    const char* name;
    std::map<int, int> goods;
    std::vector<int> ids;
  };
  // The map sorts by its key, so goods 4, 1 and 3 are handed over as 1, 3, 4; their counts 1, 300
  // and 2 have no say in the order.
  const Case cases[] = {{"no goods", {}, {}},
                        {"collected out of order", {{4, 1}, {1, 300}, {3, 2}}, {1, 3, 4}},
                        {"one goods", {{2, 5}}, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(open(7, c.goods), nullptr);
    EXPECT_EQ(stripIds(), c.ids);
    auto* kills = dynamic_cast<engine::Label*>(dialog->getNodeFromMap("killLabel"));
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->getString(), "7");
    if (c.goods.empty()) {
      EXPECT_EQ(dialog->getStrip()->getContainer()->getContentSize().width, 0.0f);
    }
    dialog->removeFromParent();
  }
}

TEST_F(SpecialResultDialogTest, ContinueIsTakenOnceAndTheShareButtonIsHidden) {
  ASSERT_NE(open(2, {{1, 10}}), nullptr);
  EXPECT_FALSE(dialog->getNodeFromMap("shareControl")->isVisible());
  // The handler is called directly, without going through the button.
  dialog->onContinue(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_TRUE(dialog->isClickGuarded()) << "a second press is refused";
}

TEST_F(SpecialResultDialogTest, AWonHiddenSectionOpensTheDialogWithItsCounts) {
  HiddenResultPresenter::registerPresenter(HiddenResultDialogPresenter::getInstance());
  StatisticsService* statistics = StatisticsService::getInstance();
  ASSERT_TRUE(statistics->initHiddenStatistincs());
  // Goods 3 are collected before goods 1, yet the strip must read 1, 3.
  statistics->hiddenGetedProp(3, 2);
  statistics->hiddenGetedProp(1, 50);
  statistics->hiddenWin();
  // The presenter is taken back before the assertion on the dialog, so a failure there does not
  // leave it registered for later tests.
  HiddenResultPresenter::registerPresenter(nullptr);
  auto* shown = dynamic_cast<SpecialResultDialog*>(scene->getChildByName("SpecialResultDialog"));
  ASSERT_NE(shown, nullptr);
  // stripIds() reads the fixture's member, so the dialog found by name is stored there first.
  dialog = shown;
  EXPECT_EQ(stripIds(), (std::vector<int>{1, 3}));
}

}  // namespace
