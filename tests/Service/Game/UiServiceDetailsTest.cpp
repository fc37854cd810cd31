// The details popup of the UI service over a recording presenter: one panel per running
// scene (tag 10001, the "ItemDetails" overlay), made once, filled by each variant, shown next
// to the anchor and hidden; nothing without a presenter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/DetailsPresenter.h"
#include "Service/Game/UiService.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"

namespace {

// Writes one text line per fill, so a single comparison checks which variants ran, in what order
// and with which values. The descriptions are not recorded, so no test here checks them.
class RecordingDetails : public DetailsPresenter {
 public:
  // Hands out a bare panel of a fixed size and counts it; attaching it to the scene, placing it
  // and hiding it are left to the service, and that is what the tests look at.
  engine::Node* makeDetails() override {
    ++made;
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(100, 50));
    return panel;
  }
  void showGoods(engine::Node* /*panel*/, const std::string& iconPath, const std::string& name,
                 const std::string& /*description*/, int quality, int goodsId) override {
    fills.push_back("goods " + iconPath + " " + name + " " + std::to_string(quality) + " " +
                    std::to_string(goodsId));
  }
  void showSkill(engine::Node* /*panel*/, int unlocked, int stars, const std::string& name,
                 const std::string& /*description*/) override {
    fills.push_back("skill " + name + " " + std::to_string(unlocked) + " " + std::to_string(stars));
  }
  void showColorDesc(engine::Node* /*panel*/, const std::string& text) override {
    fills.push_back("colour " + text);
  }
  int made = 0;
  std::vector<std::string> fills;
};

class UiServiceDetailsTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The service is shared and gets a pointer to a member of this fixture, which is why TearDown
    // takes it back before the fixture is destroyed.
    ui->setDetailsPresenter(&details);
    anchor = show(engine::Node::create());
    anchor->setContentSize(engine::Size(40, 40));
    anchor->setPosition(100, 100);
  }
  void TearDown() override { ui->setDetailsPresenter(nullptr); }
  // Looks the panel up anew on each call, so it gives null as long as the service has attached
  // none to the fixture's scene.
  engine::Node* panel() const { return scene->getChildByTag(UiService::kDetailsTag); }

  UiService* ui = UiService::getInstance();
  RecordingDetails details;
  engine::Node* anchor = nullptr;
};

TEST_F(UiServiceDetailsTest, OnePanelIsMadeFilledByEachVariantPlacedAndHidden) {
  ui->showGoodsDetails(true, anchor, "gold.png", "Gold", "Coins.", 1, 1);
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_EQ(panel()->getLocalZOrder(), 92) << "the ItemDetails overlay";
  EXPECT_FALSE(panel()->isIgnoreAnchorPointForPosition());
  // Above the anchor's top centre, opening to the right in the left half of the screen.
  EXPECT_EQ(panel()->getPosition(), engine::Vec2(120, 140));
  // The point is the anchor's left edge 100 plus half its width of 40, and its bottom 100 plus its
  // height of 40. With the panel's own anchor at its lower left corner, it grows to the right and
  // upwards from there.
  EXPECT_EQ(panel()->getAnchorPoint(), engine::Vec2(0, 0));

  // A hide needs none of the texts, so they are empty; filled in by mistake, they would add a line
  // to the recorded fills.
  ui->showGoodsDetails(false, anchor, "", "", "", 0, 0);
  EXPECT_FALSE(panel()->isVisible()) << "hidden, kept for the next press";
  // Another variant shows the same panel again, which the count of one made panel confirms below.
  ui->showSkillDetails(true, anchor, 0, 3, "Burst", "Fire.");
  EXPECT_TRUE(panel()->isVisible());
  ui->showSkillDetails(false, anchor, 0, 0, "", "");
  ui->showColorDesc(true, anchor, "Win |255,0,0|24");
  ui->showColorDesc(false, anchor, "");
  EXPECT_FALSE(panel()->isVisible());

  EXPECT_EQ(details.made, 1);
  EXPECT_EQ(details.fills, (std::vector<std::string>{"goods gold.png Gold 1 1", "skill Burst 0 3",
                                                     "colour Win |255,0,0|24"}))
      << "a hide fills nothing";
  // Counts the children by tag, as a lookup by tag returns a single node and would hide a second
  // panel behind the first.
  std::size_t panels = 0;
  for (engine::Node* child : scene->getChildren())
    panels += child->getTag() == UiService::kDetailsTag;
  EXPECT_EQ(panels, 1u);
}

TEST_F(UiServiceDetailsTest, AHideWithoutPanelOrAShowWithoutPresenterAddsNothing) {
  // Must come while no panel exists yet: a hide that created one just to hide it would be caught
  // by the next line.
  ui->showGoodsDetails(false, anchor, "", "", "", 0, 0);
  EXPECT_EQ(panel(), nullptr);
  ui->setDetailsPresenter(nullptr);
  ui->showGoodsDetails(true, anchor, "gold.png", "Gold", "Coins.", 1, 1);
  ui->showSkillDetails(true, anchor, 1, 0, "Burst", "Fire.");
  EXPECT_EQ(panel(), nullptr);
  // The recorder is no longer registered, so a count above 0 would mean that the service still
  // held on to it.
  EXPECT_EQ(details.made, 0);
}

TEST_F(UiServiceDetailsTest, ANewSceneGetsItsOwnPanel) {
  ui->showGoodsDetails(true, anchor, "gold.png", "Gold", "Coins.", 1, 1);
  engine::Scene* next = engine::Scene::create();
  director->replaceScene(next);
  // The new scene becomes the running one when a frame runs, so the service must not be asked
  // before that.
  frame();
  ASSERT_EQ(director->getRunningScene(), next);
  // The old scene and its nodes are gone; the anchor is one of the new scene.
  engine::Node* nextAnchor = engine::Node::create();
  next->addChild(nextAnchor);
  ui->showColorDesc(true, nextAnchor, "text");
  // Searched in the new scene directly, since panel() looks in the fixture's scene.
  EXPECT_NE(next->getChildByTag(UiService::kDetailsTag), nullptr);
  // One panel for each of the two scenes: the first went with its scene, so the service must not
  // reuse a remembered pointer to it.
  EXPECT_EQ(details.made, 2);
}

}  // namespace
