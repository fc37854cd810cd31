// The simpler story map read from the world map's file on the sample package: the chapter it
// opens on (the newest opened stage's, chapter 1 without one), the panel a stage cell's tap
// fills, the chapter-change event with and without its chapter, the three modes and the back
// button, and the start: refused without a stage, guarded against a second tap, and asking
// first when the player's power is below the stage's recommendation.
#include "GameUI/Layer/Map/MapLayerNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "GameUI/Layer/Map/MapFixture.h"
#include "GameUI/Layer/Map/MapSkinPart.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/UserSkinService.h"
#include "engine/events/EventCustom.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// Each of the two items starts with this many, so the pair totals 6, and 2 * (3 - 1) = 4 once a
// start has used one of each.
constexpr int kOwnedItems = 3;

// The fixture runs the screen in a pushed scene and puts a counter in place of the battle screens,
// so a started battle shows as `screens.battles` going up. Tests change the save and the config
// before they call open(), because the screen picks its chapter and reads its stages from them as
// it opens.
class MapLayerNewTest : public engine_testing::RunningScene {
 protected:
  static constexpr int kEnglish = 2;
  static constexpr int kEntryFrames = 40;

  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    BattleScenePresenter::registerPresenter(&screens);
  }
  void TearDown() override {
    map.reset();
    // `screens` is a member and dies with the fixture, so its address must not stay registered
    // past the test.
    BattleScenePresenter::registerPresenter(nullptr);
  }

  // `map` holds a reference of its own, so a test can still ask the screen for its parent after
  // the scene was popped. The check is an EXPECT with an early return because ASSERT cannot be
  // used in a function that returns a value; callers assert on the result.
  MapLayerNew* open() {
    map = MapLayerNew::createInstance();
    EXPECT_NE(map, nullptr);
    if (!map)
      return nullptr;
    SceneManager::getInstance()->pushScene(map.get());
    frames(kEntryFrames);
    return map.get();
  }
  std::string text(const char* name) const {
    auto* label = dynamic_cast<engine::Label*>(map->getNodeFromMap(name));
    return label ? label->getString() : "<none>";
  }
  // The stage record ids of the five stage cells (0 for an empty cell).
  std::vector<int> stageIds() const {
    std::vector<int> ids;
    for (int stage = 1; stage <= MapLayerNew::kStages; ++stage) {
      MapCheckPointCell* cell = map->getStageCell(stage);
      ids.push_back(cell && cell->getCrossInfo() ? cell->getCrossInfo()->getId() : 0);
    }
    return ids;
  }
  std::string running() const { return map->getCCBAnimationManager()->getRunningSequenceName(); }
  void tapStart() { map->onStart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  // Null when no such dialog is open. The pointer is not retained, so look the dialog up again
  // after frames that may have closed it.
  static PublicDialog* prompt() {
    return dynamic_cast<PublicDialog*>(
        SceneManager::overlayScene()->getChildByName(PublicDialog::kOverlayName));
  }
  // The battle controller holds stage 11, recommended at the player's power plus `above`
  // (before the screen reads the stage table, whose records are cached).
  static void holdStageEleven(int above) {
    // An `above` of 0 makes the recommendation equal to the player's power, which starts at once;
    // 1 puts the player one point short, which brings up the prompt.
    const int power = PlayerService::getInstance()->getPower(false);
    economy_test::runConfig("UPDATE CrossInfo SET tuiJianZDL = " + std::to_string(power + above) +
                            " WHERE id = 11");
    GameService* game = GameService::getInstance();
    game->setCrossInfo(CrossInfoDao::getInstance()->findByb_m_sCross(1, 1, 1));
    game->setCrossmapInfo(CrossInfoDao::getInstance()->findExistingCrossmapInfo(110));
  }
  // Two owned pre-battle items (ids 1 and 5).
  static void ownItems() {
    runSave("UPDATE PlayerReady SET number = " + std::to_string(kOwnedItems) +
            " WHERE readyinfoId IN (1, 5)");
  }
  static int itemsLeft() {
    return saveInt("SELECT SUM(number) FROM PlayerReady WHERE readyinfoId IN (1, 5)");
  }

  map_test::CountingBattleScreens screens;
  engine::RefPtr<MapLayerNew> map;
};

TEST_F(MapLayerNewTest, ItOpensOnTheNewestOpenedStagesChapterOrChapterOne) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> opened;  // chapter key, stage; the last is the newest
    std::vector<int> stages;
  };
  const Case cases[] = {
      {"no stage opened yet", {}, {11, 12, 13, 14, 15}},
      {"chapter 2 reached", {{1, 1}, {2, 1}}, {21, 0, 0, 0, 0}},
      {"the hell chapter opened last", {{2, 1}, {2001, 1}}, {511, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case begins without opened stages, so rows of the case before cannot decide the
    // chapter.
    runSave("DELETE FROM PlayerCross");
    // The rows go in one by one in the listed order, which is what makes the last pair the newest:
    // {2, 1} and then {2001, 1} opens on hell stage 511, not on 21.
    for (auto [chapterKey, stage] : c.opened)
      runSave(
          "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
          std::to_string(chapterKey) + ", " + std::to_string(stage) + ", 1, 0, 0)");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(stageIds(), c.stages);
    ASSERT_NE(map->getChapterList(), nullptr);
    EXPECT_EQ(map->getChapterList()->getContainer()->getChildrenCount(), 10u);
    // The screen is taken off again, so the next case does not pile its scene on this one.
    SceneManager::getInstance()->popScene();
    frame();
  }
}

TEST_F(MapLayerNewTest, AStageTapFillsThePanelAndTheChapterEventNeedsItsChapter) {
  ASSERT_NE(open(), nullptr);
  const std::string power = std::to_string(PlayerService::getInstance()->getPower(false));
  EXPECT_EQ(text("powerLabel1"), "100") << "stage 11's recommendation";
  EXPECT_EQ(map->getPowerLabel()->getString(), power);
  // Chapter 1, stage 3: the panel moves from the recommendation of 100 to 200, while the player's
  // own power stays as it was.
  map->clickMapPointCell(CrossInfoDao::getInstance()->findByb_m_sCross(1, 3, 1));
  EXPECT_EQ(text("powerLabel1"), "200");
  EXPECT_EQ(text("powerLabel2"), power);
  EXPECT_EQ(text("targetLabel"), "Poison canyon");
  map->clickMapPointCell(nullptr);
  EXPECT_EQ(text("targetLabel"), "Poison canyon") << "a gap in the table changes nothing";

  // Neither an event without user data nor a null event names a chapter, so both must leave
  // chapter 1's five stages in place.
  engine::EventCustom empty("map_chapter");
  map->updateCrossInfo(&empty);
  map->updateCrossInfo(nullptr);
  EXPECT_EQ(stageIds(), (std::vector<int>{11, 12, 13, 14, 15}));
  int chapter = 2;
  engine::EventCustom change("map_chapter");
  // The event carries the address of `chapter`, not its value, so the variable has to outlive the
  // call that reads it.
  change.setUserData(&chapter);
  map->updateCrossInfo(&change);
  EXPECT_EQ(stageIds(), (std::vector<int>{21, 0, 0, 0, 0}));
  EXPECT_EQ(text("targetLabel"), "Desert front");
}

TEST_F(MapLayerNewTest, ThePanelShowsTheSkinInUseWithItsLevelStars) {
  UserSkinService* skins = UserSkinService::getInstance();
  const UserSkin* skin = skins->getUserSkinState(skins->getUsingSkinId());
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(open(), nullptr);
  // Integer division drops the last digit, so a skin id is mapped to the one ending in 0 that
  // holds the image record: 1113 / 10 * 10 = 1110.
  const UserSkinImageInfo* image = skins->getSkinImageInfo(skin->getUserSkinId() / 10 * 10);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(text("nameLabel"),
            LanguageService::getInstance()->getInternationString(image->getName()));
  for (int star = 1; star <= MapSkinPart::kStars; ++star) {
    const std::string name = "starSprite" + std::to_string(star);
    auto* sprite = dynamic_cast<engine::Sprite*>(map->getNodeFromMap(name));
    ASSERT_NE(sprite, nullptr) << name;
    // Stars light up from the first to the skin's level: at level 3, stars 1 to 3 use the lit
    // image and the others the unlit one.
    EXPECT_EQ(sprite->getResourceName(),
              star <= skin->getLevel() ? MapSkinPart::kStarOn : MapSkinPart::kStarOff)
        << name;
  }
}

TEST_F(MapLayerNewTest, TheBattleButtonOpensThePanelAndBackStepsOutOfItThenLeaves) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_MAP);
  map->onBattle(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_READY);
  EXPECT_EQ(running(), "TL_3");
  map->backCallback();
  EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_MAP_BACK);
  EXPECT_EQ(running(), "TL_2");
  // A frame passes before the parent is checked, so a screen that had wrongly left on the first
  // back tap would be noticed here.
  frame();
  EXPECT_EQ(map->getParent(), engine::Director::getInstance()->getRunningScene());
  map->backCallback();
  frame();
  EXPECT_NE(map->getParent(), engine::Director::getInstance()->getRunningScene()) << "popped";
}

// No stage is handed to GameService here. The opened screen shows stage 11 in its panel, yet the
// start goes by what the controller holds, so it has to refuse, keep the 6 items and release its
// guard.
TEST_F(MapLayerNewTest, WithoutAStageHeldTheStartStartsNothingAndStaysUsable) {
  ownItems();
  ASSERT_NE(open(), nullptr);
  testing_support::LogCapture log;
  tapStart();
  EXPECT_TRUE(log.contains("no stage is held; nothing starts"));
  EXPECT_EQ(screens.battles, 0);
  EXPECT_EQ(itemsLeft(), 2 * kOwnedItems);
  EXPECT_FALSE(map->isClickGuarded());
}

TEST_F(MapLayerNewTest, AStartSpendsTheItemsOnceEvenWhenTappedTwice) {
  ownItems();
  holdStageEleven(0);
  ASSERT_NE(open(), nullptr);
  tapStart();
  // No frame runs between the two taps, so the second one meets the guard that the first has set.
  tapStart();
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(itemsLeft(), 2 * (kOwnedItems - 1));
}

TEST_F(MapLayerNewTest, BelowTheRecommendationThePromptAsksOnceAndItsRightButtonStarts) {
  ownItems();
  holdStageEleven(1);
  ASSERT_NE(open(), nullptr);
  tapStart();
  ASSERT_NE(prompt(), nullptr);
  PublicDialog* asked = prompt();
  tapStart();
  EXPECT_EQ(prompt(), asked) << "no second prompt while the first is open";
  EXPECT_EQ(screens.battles, 0);
  // The left button closes the dialog, so `asked` is not used again after the two frames below;
  // the second round fetches its own pointer.
  asked->onLeft(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(2);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(map->isClickGuarded());
  EXPECT_EQ(itemsLeft(), 2 * kOwnedItems);

  // Asking again shows that the declined prompt left the start usable, and this time the right
  // button brings the battle and the spending.
  tapStart();
  ASSERT_NE(prompt(), nullptr);
  prompt()->onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(2);
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(itemsLeft(), 2 * (kOwnedItems - 1));
}

}  // namespace
