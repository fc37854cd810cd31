// The endless hub read from the package over a small leaderboard: which rows its ranking
// shows at the places around the list's bends, the player's own values, and where its back
// button leads before and after an endless battle.
#include "GameUI/Layer/Endless/EndlessLayerNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderFixture.h"
#include "GameUI/Layer/Endless/EndlessCell.h"
#include "GameUI/Layer/Endless/EndlessRankRows.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Presenter/EndlessHubOpener.h"
#include "Model/Data/Rank.h"
#include "Util/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableViewCell.h"
#include "support/TestEnvironment.h"
#include "tests/engine/screenfile/ScreenFileFixture.h"

namespace {

// Ranks the player at a chosen place among sixty generated opponents, opens the endless hub over
// that ladder and reads its rows back as place numbers. The order matters: the ladder is written
// first, then the hub is created, added to the scene and given a frame, and only then are its rows
// read through the shared `hub` reference. Further tests cover the player's own values and the two
// ways the back button leaves. The last test needs no scene and feeds list sizes and places
// straight to the row arithmetic.
constexpr int kOpponents = 60;

class EndlessLayerNewTest : public engine_testing::ScreenFileFixture {
 protected:
  // Opponents 2 .. 61 with the endless scores 6000, 5900, ... and the player's score placed
  // at the place asked (ties count ahead of the player).
  static void ladderWithPlayerAt(int place) {
    // Id 1 is left out because it is the player's own row; the last opponent, i = 59, ends at 100
    // points.
    std::vector<ladder_fixture::Opponent> opponents;
    for (int i = 0; i < kOpponents; ++i)
      opponents.push_back({i + 2, "rival" + std::to_string(i + 1), 0, 6000 - i * 100, i % 3});
    ladder_fixture::replaceOpponents(opponents);
    // The extra 50 puts the player halfway between two opponents, so no tie arises. Place 40 gives
    // 6000 - 3900 + 50 = 2150, below the 39 opponents from 6000 to 2200 and above the next at
    // 2100.
    ladder_fixture::setPlayer(0, 6000 - (place - 1) * 100 + 50);
  }
  // Returns null when creation fails, so callers check it with ASSERT_NE before using `hub`. The
  // reference keeps the hub alive after a test removes it from the scene, until the next call
  // replaces it.
  EndlessLayerNew* openHub() {
    hub = EndlessLayerNew::createInstance();
    EXPECT_NE(hub.get(), nullptr);
    if (hub)
      scene->addChild(hub.get());
    frame();
    return hub.get();
  }
  // The place each row shows, 0 for the "..." row.
  std::vector<int> shownPlaces() {
    std::vector<int> places;
    engine::TableView* table = hub->getTableView();
    for (ssize_t i = 0; i < hub->numberOfCellsInTableView(table); ++i) {
      // Asks the hub for each row by index instead of reading the cells on screen, so rows
      // scrolled out of view count too.
      engine::TableViewCell* row = hub->tableCellAtIndex(table, i);
      auto* cell = dynamic_cast<EndlessCell*>(row->getChildByTag(EndlessLayerNew::kCellTag));
      EXPECT_NE(cell, nullptr);
      const std::string big = cell->getBigPlaceLabel()->getString();
      const std::string small = cell->getSmallPlaceLabel()->getString();
      // A place is split over two labels, so their texts are joined before the conversion; only a
      // row with both empty counts as the gap.
      places.push_back(big.empty() && small.empty() ? 0 : std::stoi(big + small));
    }
    return places;
  }
  static std::vector<int> range(int first, int last) {
    std::vector<int> places;
    for (int place = first; place <= last; ++place) places.push_back(place);
    return places;
  }

  engine::RefPtr<EndlessLayerNew> hub;
};

TEST_F(EndlessLayerNewTest, TheRankingShowsTheListsRowsAroundThePlayer) {
  struct Case {
    int place;
    std::vector<int> rows;
  };
  // For place 40: the top ten, the gap, then ten places either side of the player, 30 to 50, which
  // makes 32 rows.
  std::vector<int> far = range(1, 10);
  far.push_back(0);
  for (int place : range(30, 50)) far.push_back(place);
  // Places 20 and 21 are the last of the unbroken list, where a bend one place too early would
  // show.
  const Case cases[] = {{5, range(1, 21)}, {20, range(1, 21)}, {21, range(1, 21)}, {40, far}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    ladderWithPlayerAt(c.place);
    ASSERT_NE(openHub(), nullptr);
    EXPECT_EQ(hub->getMyPlace(), c.place);
    EXPECT_EQ(shownPlaces(), c.rows);
    // Takes this hub out before the next case adds its own to the same scene.
    hub->removeFromParent();
  }
}

TEST_F(EndlessLayerNewTest, ThePlayersRowAndValuesAreItsOwn) {
  ladderWithPlayerAt(3);
  ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET endlessNum = 14 WHERE id = 1");
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(std::string("Warden"), "myName", true));
  ASSERT_NE(openHub(), nullptr);
  const auto text = [this](const char* member) {
    // A missing label yields a text that fails the comparison instead of a null access.
    auto* label = dynamic_cast<engine::Label*>(hub->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  };
  EXPECT_EQ(text("heightLabel"), "14");
  EXPECT_EQ(text("scoreLabel"), "5850");
  // Index 2 is place 3, because a player this near the top has no gap row before it.
  engine::TableViewCell* row = hub->tableCellAtIndex(hub->getTableView(), 2);
  auto* mine = dynamic_cast<EndlessCell*>(row->getChildByTag(EndlessLayerNew::kCellTag));
  ASSERT_NE(mine, nullptr);
  auto* name = dynamic_cast<engine::Label*>(mine->getNodeFromMap("nameLabel"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "Warden");
  EXPECT_EQ(name->getColor(), engine::Color3B(0, 250, 255));
  EXPECT_EQ(mine->getBigPlaceLabel()->getString(), "3");
  EXPECT_EQ(mine->getSmallPlaceLabel()->getString(), "");
}

TEST_F(EndlessLayerNewTest, BackPopsThePushedHubButLeavesForTheLobbyAfterABattle) {
  ladderWithPlayerAt(40);
  EndlessLayerNew* pushed = EndlessLayerNew::createInstance();
  ASSERT_NE(pushed, nullptr);
  SceneManager::getInstance()->pushScene(pushed);
  frame();
  // The fixture's scene stays beneath the pushed hub, which is what back must uncover.
  ASSERT_EQ(director->getSceneCount(), 2u);
  pushed->backCallback();
  frame();
  EXPECT_EQ(director->getRunningScene(), scene) << "a pushed hub pops back";

  EndlessHubOpener::getInstance()->returnToEndlessHub();
  frames(2);
  engine::Scene* hubScene = director->getRunningScene();
  ASSERT_NE(hubScene, nullptr);
  auto* after = dynamic_cast<EndlessLayerNew*>(hubScene->getChildByName("EndlessLayerNew"));
  ASSERT_NE(after, nullptr);
  // This flag tells the two cases apart: here back must go to the lobby instead of popping.
  EXPECT_TRUE(after->getIsReturnToMain());
  after->backCallback();
  frames(2);
  ASSERT_NE(director->getRunningScene(), nullptr);
  bool lobby = false;
  for (engine::Node* child : director->getRunningScene()->getChildren())
    lobby = lobby || dynamic_cast<MainLayer*>(child) != nullptr;
  EXPECT_TRUE(lobby) << "after an endless battle back returns to the lobby";
  // A count of one shows that the lobby took the hub's place and was not stacked on it.
  EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST(EndlessRankRowsTest, EveryRowShowsItsEntryOrTheGap) {
  struct Case {
    int listSize;
    int place;
    int rows;
    std::vector<int> entries;
  };
  // A list of 21 is shown whole even for place 21. With 22 entries and place 22 the gap row
  // appears after entry 9, so 22 entries take 23 rows although no entry is skipped. Place 0 and an
  // empty list are covered as well.
  const Case cases[] = {
      {21, 5, 21, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {21, 21, 21, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {3, 0, 3, {0, 1, 2}},
      {0, 1, 0, {}},
      {22, 22, 23, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  -1, 10,
                    11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(EndlessRankRows::rowCount(c.listSize, c.place), c.rows);
    std::vector<int> entries;
    for (int row = 0; row < c.rows; ++row)
      entries.push_back(EndlessRankRows::entryOfRow(row, c.listSize, c.place));
    EXPECT_EQ(entries, c.entries);
    // The result -1 stands both for the gap and for a row beyond the end; the empty list reaches
    // this check with row 0.
    EXPECT_EQ(EndlessRankRows::entryOfRow(c.rows, c.listSize, c.place), -1) << "past the list";
  }
}

}  // namespace
