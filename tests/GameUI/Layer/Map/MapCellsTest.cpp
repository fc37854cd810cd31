// The world map's two cells read from the package: a stage cell by its player's row (locked,
// open without stars, rated), empty for a gap, its frames (the hell frame from stage id 2000),
// its tap; a chapter cell's lock, selection frame and tap; and the chapter list's touches (a drag
// that starts on a cell scrolls, a touch outside the list presses nothing).
#include <gtest/gtest.h>

#include <string>

#include "Dao/CrossInfoDao.h"
#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Map/MapFixture.h"
#include "Model/Config/CrossInfo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/ScrollView.h"

namespace {

// Checks the two cell types on their own, fed straight from records and the player's rows, and
// then the chapter cells inside the real list. The single-cell tests call the setters and tap
// handlers directly. The last test opens the whole map and sends touches through the event
// dispatcher, so that hit testing and scrolling take part. One cell is often filled several times
// in a test, which also shows that each filling replaces what the one before left.
class MapCellsTest : public map_test::MapFixture {
 protected:
  // The cells are made after the base set-up, which sets the search paths and language they are
  // read with. A failed assertion here keeps the test body from running.
  void SetUp() override {
    MapFixture::SetUp();
    stage = MapCheckPointCell::createInstance();
    chapter = MapCell::createInstance();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(chapter, nullptr);
  }
  static engine::ControlButton* buttonOf(CCBLayer* cell, const char* name) {
    return dynamic_cast<engine::ControlButton*>(cell->getNodeFromMap(name));
  }
  // Looks at the node's own flag only, not at its parents; the name must exist in the cell.
  static bool shown(CCBLayer* cell, const char* name) {
    return cell->getNodeFromMap(name)->isVisible();
  }
  // Chapter key and stage number select the record, with the third part of the key fixed at 1.
  static CrossInfo* record(int chapterKey, int stageNumber) {
    return CrossInfoDao::getInstance()->findByb_m_sCross(chapterKey, stageNumber, 1);
  }

  engine::RefPtr<MapCheckPointCell> stage;
  engine::RefPtr<MapCell> chapter;
};

TEST_F(MapCellsTest, AStageCellShowsItsLockOrItsRatingByThePlayersRow) {
  struct Case {
    const char* name;
    int stageNumber;
    int stars;  // -1: no row
    bool lock;
    bool rating;
  };
  const Case cases[] = {{"no row", 3, -1, true, false},
                        {"open, no stars", 4, 0, false, false},
                        {"three stars", 5, 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Zero stars still insert a row, and the row alone opens the stage; only -1 leaves it out.
    if (c.stars >= 0)
      won(1, c.stageNumber, c.stars);
    stage->initWithData(record(1, c.stageNumber));
    EXPECT_EQ(shown(stage.get(), "lockSprite"), c.lock);
    EXPECT_EQ(shown(stage.get(), "ratingSprite"), c.rating);
    EXPECT_EQ(buttonOf(stage.get(), "checkPointControl")->isEnabled(), !c.lock);
  }
  // The cell still holds the last case, so the picture expected is the one for three stars.
  auto* rating = dynamic_cast<engine::Sprite*>(stage->getNodeFromMap("ratingSprite"));
  EXPECT_EQ(rating->getResourceName(),
            DictionaryDao::getInstance()->findInfoPathValue("skin_quality", 3));
}

TEST_F(MapCellsTest, AStageCellWithoutARecordIsEmptyShutAndIgnoresItsTap) {
  int taps = 0;
  stage->setClickCallback([&taps](CrossInfo*) { ++taps; });
  // Filled with a real stage first, so the empty state has to clear something.
  stage->initWithData(record(1, 1));
  stage->initWithData(nullptr);
  EXPECT_EQ(stage->getCrossInfo(), nullptr);
  EXPECT_TRUE(shown(stage.get(), "lockSprite"));
  EXPECT_FALSE(shown(stage.get(), "ratingSprite"));
  EXPECT_FALSE(buttonOf(stage.get(), "checkPointControl")->isEnabled());
  // The button is already disabled, but the direct call goes past it: the cell itself has to drop
  // a tap without a record.
  stage->onCheckPoint(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(taps, 0);
}

TEST_F(MapCellsTest, ASelectedStageShowsTheHellFrameFromStageId2000) {
  // Adds the first stage of chapter key 2003 with id 2011, which is above the limit of 2000 and so
  // takes the hell frame.
  economy_test::runConfig(
      "INSERT INTO CrossInfo (id, bcrossId, mcrossId, scrossId, crossType, crossDesc, winDesc) "
      "VALUES (2011, 2003, 1, 1, 1, 'CROSS_1_1', 'WIN_KILL')");
  struct Case {
    int chapterKey;
    const char* frame;
  };
  const Case cases[] = {{1, MapCheckPointCell::kSelectedFrame},
                        {2003, MapCheckPointCell::kSelectedHellFrame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapterKey);
    stage->initWithData(record(c.chapterKey, 1));
    stage->setSelected(true);
    engine::ControlButton* button = buttonOf(stage.get(), "checkPointControl");
    // A selected stage cannot be pressed again; deselecting it below opens the button once more.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(
        button->getBackgroundSpriteForState(engine::Control::State::NORMAL)->getResourceName(),
        c.frame);
    stage->setSelected(false);
    EXPECT_TRUE(button->isEnabled());
  }
}

TEST_F(MapCellsTest, AClosedChapterShowsItsLockAndASelectedOneItsFrame) {
  chapter->initWithData(7, 1);
  EXPECT_EQ(dynamic_cast<engine::Label*>(chapter->getNodeFromMap("checkPointLabel"))->getString(),
            "Chapter 7");
  engine::ControlButton* button = buttonOf(chapter.get(), "clickButton");
  EXPECT_FALSE(button->isSwallowTouches()) << "a drag from the cell reaches the list";
  chapter->setClickEnable(false);
  EXPECT_TRUE(shown(chapter.get(), "lockNode"));
  EXPECT_FALSE(button->isEnabled());
  chapter->setClickEnable(true);
  EXPECT_FALSE(shown(chapter.get(), "lockNode"));
  // The chapter is open at this point, so the disabled button comes from the selection and not
  // from the lock.
  chapter->setSelected(true);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->getBackgroundSpriteForState(engine::Control::State::NORMAL)->getResourceName(),
            MapCell::kSelectedFrame);
  // Packs both arguments into one number: chapter 7 with stage 0 gives 7 * 10 + 0 = 70, and -1
  // would mean that no call came.
  int tapped = -1;
  chapter->setClickCallback([&tapped](int c, int s) { tapped = c * 10 + s; });
  chapter->onClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(tapped, 70) << "the chapter with stage 0";
}

TEST_F(MapCellsTest, ADragFromAChapterCellScrollsAndATouchOutsideTheListPressesNothing) {
  // A row without stars is enough to open chapter 2, which the test selects later on.
  won(2, 1, 0);
  ASSERT_NE(open(), nullptr);
  engine::ScrollView* list = map->getScrollView();
  MapCell* second = map->chapterCell(2);
  ASSERT_NE(second, nullptr);
  engine::EventDispatcher* events = director->getEventDispatcher();
  const engine::Vec2 centre = second->convertToWorldSpace(
      engine::Vec2(second->getContentSize().width / 2, second->getContentSize().height / 2));
  // The drag proves nothing unless it starts inside the visible part of the list.
  ASSERT_TRUE(list->containsWorldPoint(centre));
  const float before = list->getContentOffset().y;
  // One touch id from begin to end makes this a single drag, 80 units upwards in two steps.
  events->dispatchTouchBegan(1, centre);
  events->dispatchTouchMoved(1, centre + engine::Vec2(0, 40));
  events->dispatchTouchMoved(1, centre + engine::Vec2(0, 80));
  events->dispatchTouchEnded(1, centre + engine::Vec2(0, 80));
  frames(30);
  EXPECT_NE(list->getContentOffset().y, before) << "the drag scrolled the list";

  // Scrolled to the list's end, chapter 1's cell lies above the view: a tap on it presses
  // nothing.
  map->mapClickCallback(2, 0);
  // Without animation the offset applies at once, so the position taken next is final.
  list->setContentOffset(list->maxContainerOffset(), false);
  MapCell* first = map->chapterCell(1);
  // The point lies inside the cell but outside the view, so only the list's clipping of touches
  // can keep the press away.
  const engine::Vec2 above = first->convertToWorldSpace(engine::Vec2(10, 10));
  ASSERT_FALSE(list->containsWorldPoint(above));
  events->dispatchTouchBegan(2, above);
  events->dispatchTouchEnded(2, above);
  frames(2);
  // A press that got through would have switched the map to chapter 1.
  EXPECT_EQ(map->getBcrossId(), 2);
}

}  // namespace
