// The older endless hub, which no screen of the game opens and whose members the package's
// "EndlessLayer" file (laid out for the current hub) does not carry: read here from a small
// file of its own in the writable folder, searched first. It ranks like the current hub with
// power-ranking rows, stretches its frame to the window and grows its table's area by as much,
// pushes the endless preparation screen and leaves once on return.
#include "GameUI/Layer/Endless/EndlessLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/LadderFixture.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Ranking/RankCell.h"
#include "Util/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableViewCell.h"
#include "tests/engine/screenfile/ScreenFileFixture.h"

namespace {

// The old hub's members: the frame 300 high around a table area 200 high.
constexpr const char* kOldHub = R"({"root": {"kind": "Layer", "class": "EndlessLayer",
  "size": [800, 480], "children": [
  {"kind": "Node", "member": "upNode", "size": [800, 64], "position": [0, 416]},
  {"kind": "Node", "member": "leftNode", "size": [700, 400], "children": [
    {"kind": "Scale9Sprite", "member": "contentScale9", "preferredSize": [690, 300]},
    {"kind": "Node", "member": "contentLayer", "size": [680, 200]}]},
  {"kind": "Node", "member": "rightNode", "position": [700, 0], "children": [
    {"kind": "Label", "member": "layerLabel", "text": ""},
    {"kind": "Label", "member": "scoreLabel", "text": ""},
    {"kind": "Label", "member": "moneyLabel", "text": ""},
    {"kind": "Label", "member": "diamondsLabel", "text": ""},
    {"kind": "Sprite", "member": "moneySprite"},
    {"kind": "Sprite", "member": "diamondsSprite"},
    {"kind": "Node", "member": "marketNode"},
    {"kind": "ControlButton", "member": "battleControl", "title": "Battle",
     "control": {"selector": "onBattle"}},
    {"kind": "ControlButton", "member": "moneyControl", "title": "+",
     "control": {"selector": "onMoney"}},
    {"kind": "ControlButton", "member": "diamondsControl", "title": "+",
     "control": {"selector": "onDiamonds"}},
    {"kind": "ControlButton", "member": "returnControl", "title": "Back",
     "control": {"selector": "onReturn"}}]}]}})";

class EndlessLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    writeScreen("EndlessLayer", kOldHub);
  }
  // Opponents 2 .. 61 with the endless scores 6000, 5900, ... and the player at the place.
  static void ladderWithPlayerAt(int place) {
    std::vector<ladder_fixture::Opponent> opponents;
    for (int i = 0; i < 60; ++i)
      opponents.push_back({i + 2, "rival" + std::to_string(i + 1), 0, 6000 - i * 100});
    ladder_fixture::replaceOpponents(opponents);
    ladder_fixture::setPlayer(0, 6000 - (place - 1) * 100 + 50);
  }
  EndlessLayer* pushHub() {
    hub = EndlessLayer::createInstance();
    EXPECT_NE(hub.get(), nullptr);
    if (hub)
      SceneManager::getInstance()->pushScene(hub.get());
    frame();
    return hub.get();
  }
  std::vector<int> shownPlaces() {
    std::vector<int> places;
    engine::TableView* table = hub->getTableView();
    for (ssize_t i = 0; i < hub->numberOfCellsInTableView(table); ++i) {
      auto* cell = dynamic_cast<RankCell*>(
          hub->tableCellAtIndex(table, i)->getChildByTag(EndlessLayer::kCellTag));
      EXPECT_NE(cell, nullptr);
      const std::string digits =
          cell->getBigDigits()->getString() + cell->getSmallDigits()->getString();
      places.push_back(digits.empty() ? 0 : std::stoi(digits));
    }
    return places;
  }
  std::string pushedScreen() const {
    engine::Scene* top = director->getRunningScene();
    return top && top->getChildrenCount() > 0 ? top->getChildren().front()->getName() : "";
  }

  engine::RefPtr<EndlessLayer> hub;
};

TEST_F(EndlessLayerTest, ItRanksWithPowerRowsAsTheCurrentHubDoes) {
  ladderWithPlayerAt(40);
  ASSERT_NE(pushHub(), nullptr);
  std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
  for (int place = 30; place <= 50; ++place) rows.push_back(place);
  EXPECT_EQ(hub->getMyPlace(), 40);
  EXPECT_EQ(shownPlaces(), rows);
}

TEST_F(EndlessLayerTest, TheFrameTakesTheWindowsHeightAndTheTableGrowsByAsMuch) {
  ladderWithPlayerAt(5);
  ASSERT_NE(pushHub(), nullptr);
  const float window = director->getWinSize().height;
  auto* frameSprite = dynamic_cast<engine::Scale9Sprite*>(hub->getNodeFromMap("contentScale9"));
  ASSERT_NE(frameSprite, nullptr);
  EXPECT_FLOAT_EQ(frameSprite->getPreferredSize().height, window);
  EXPECT_FLOAT_EQ(hub->getTableView()->getViewSize().height, 200.0f + window - 300.0f);
}

TEST_F(EndlessLayerTest, BattlePushesTheEndlessPreparationAndReturnLeavesOnce) {
  ladderWithPlayerAt(5);
  ASSERT_NE(pushHub(), nullptr);
  hub->onBattle(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  auto* ready = dynamic_cast<ReadyLayer*>(director->getRunningScene()->getChildren().front());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->getLayerType(), READYLAYER_ENDLESS);
  SceneManager::getInstance()->popScene();
  frame();
  const std::size_t scenes = director->getSceneCount();
  hub->onReturn(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  hub->onReturn(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(director->getSceneCount(), scenes - 1) << "one pop for two presses";
}

}  // namespace
