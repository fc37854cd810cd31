// Where the item-details popup goes next to its anchor, and the top-bar stack that a
// full-screen dialog hides and gives back when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/UiService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

engine::RefPtr<engine::Node> makeNode(float x, float y, float width, float height) {
  engine::RefPtr<engine::Node> node = engine::Node::create();
  node->setPosition(x, y);
  node->setContentSize(engine::Size(width, height));
  return node;
}

struct PlacementCase {
  const char* name;
  float anchorX, anchorY;  // a 40 x 40 anchor's bottom left corner (world)
  float popupScale;        // of a 200 x 100 popup
  float anchorPointX, anchorPointY, x, y;
};

class DetailsPlacementTest : public testing::TestWithParam<PlacementCase> {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_P(DetailsPlacementTest, ThePopupGoesAboveOrBelowTowardTheScreenMiddle) {
  const PlacementCase& c = GetParam();
  // The anchor lies in a parent moved by (100, 0): placement works in world coordinates.
  engine::RefPtr<engine::Node> parent = makeNode(100, 0, 0, 0);
  engine::RefPtr<engine::Node> anchor = makeNode(c.anchorX - 100, c.anchorY, 40, 40);
  parent->addChild(anchor.get());
  engine::RefPtr<engine::Node> popup = makeNode(-1, -1, 200, 100);
  popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  popup->setScale(c.popupScale);

  UiService::autoSetDetailsPosition(popup.get(), anchor.get());
  EXPECT_FLOAT_EQ(popup->getAnchorPoint().x, c.anchorPointX);
  EXPECT_FLOAT_EQ(popup->getAnchorPoint().y, c.anchorPointY);
  EXPECT_FLOAT_EQ(popup->getPosition().x, c.x);
  EXPECT_FLOAT_EQ(popup->getPosition().y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, DetailsPlacementTest,
    testing::Values(
        // Top right: no room above, so below the icon, extending to the left.
        PlacementCase{"TopRight", 700, 440, 1, 1, 1, 720, 440},
        PlacementCase{"TopLeft", 100, 440, 1, 0, 1, 120, 440},
        PlacementCase{"BottomRight", 600, 50, 1, 1, 0, 620, 90},
        PlacementCase{"BottomLeft", 100, 50, 1, 0, 0, 120, 90},
        // The middle column counts as the right half.
        PlacementCase{"MiddleIsRight", 380, 50, 1, 1, 0, 400, 90},
        // The scaled height decides: 300 + 40 + 200 reaches the top.
        PlacementCase{"ScaledPopupGoesBelow", 100, 300, 2, 0, 1, 120, 300},
        // Neither fits: the popup stays where and as it was.
        PlacementCase{"AtTheBottomEdgeNothingMoves", 100, 0, 5, 0.5f, 0.5f, -1, -1}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class TopBarStackTest : public testing::Test {
 protected:
  void TearDown() override {
    UiService::getInstance()->cleanUIData();
    engine::AutoreleasePool::getInstance()->clear();
  }
  // One level's gold, diamond, market cell and return nodes.
  std::vector<engine::RefPtr<engine::Node>> level() {
    return {makeNode(0, 0, 1, 1), makeNode(0, 0, 1, 1), makeNode(0, 0, 1, 1), makeNode(0, 0, 1, 1)};
  }
  static std::vector<bool> visible(const std::vector<engine::RefPtr<engine::Node>>& nodes) {
    std::vector<bool> shown;
    for (const auto& node : nodes) shown.push_back(node->isVisible());
    return shown;
  }
  static std::function<void()> push(const std::vector<engine::RefPtr<engine::Node>>& nodes,
                                    std::function<void()> onClose) {
    return UiService::getInstance()->setUpNodeButton(nodes[0].get(), nodes[1].get(), nodes[2].get(),
                                                     nodes[3].get(), std::move(onClose));
  }
};

TEST_F(TopBarStackTest, EachCloseGivesBackItsOwnLevel) {
  std::vector<std::string> closed;
  const auto lobby = level();
  const auto mall = level();
  std::function<void()> closeLobbyDialog = push(lobby, [&] { closed.push_back("lobby"); });
  std::function<void()> closeMallDialog = push(mall, [&] { closed.push_back("mall"); });
  EXPECT_EQ(visible(lobby), std::vector<bool>(4, false));
  EXPECT_EQ(visible(mall), std::vector<bool>(4, false));
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 2u);

  closeMallDialog();
  EXPECT_EQ(visible(mall), std::vector<bool>(4, true));
  EXPECT_EQ(visible(lobby), std::vector<bool>(4, false));
  closeLobbyDialog();
  EXPECT_EQ(visible(lobby), std::vector<bool>(4, true));
  EXPECT_EQ(closed, (std::vector<std::string>{"mall", "lobby"}));
  closeLobbyDialog();  // an empty stack: nothing
  EXPECT_EQ(closed.size(), 2u);
}

TEST_F(TopBarStackTest, AMissingReturnButtonOrCallbackIsSkipped) {
  const auto nodes = level();
  std::function<void()> close = UiService::getInstance()->setUpNodeButton(
      nodes[0].get(), nodes[1].get(), nodes[2].get(), nullptr, nullptr);
  close();
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 0u);
  EXPECT_TRUE(nodes[0]->isVisible());
}

TEST_F(TopBarStackTest, LeavingABattleEmptiesTheStack) {
  const auto nodes = level();
  std::function<void()> close = push(nodes, nullptr);
  UiService::getInstance()->cleanUIData();
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 0u);
  close();
  EXPECT_EQ(visible(nodes), std::vector<bool>(4, false));
}

TEST_F(TopBarStackTest, ChannelsWithoutCurrencyKeepGoldAndDiamondHidden) {
  ASSERT_TRUE(testing_support::useProperties("code_type=3\n"));
  const auto nodes = level();
  push(nodes, nullptr)();
  EXPECT_EQ(visible(nodes), (std::vector<bool>{false, false, true, true}));
}

}  // namespace
