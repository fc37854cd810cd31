// A chapter page of the alternative story map read from the package: the chapter picture and
// its five icons, the chapter key of the difficulty, the light's sweep and pictures, the gift
// button by "show_share" and the player's row of the chapter's fifth stage, the guarded gift
// tap opening the chapter's gift dialog, the selection, and the page's entry (its chapter timeline,
// children sized against the root node).
#include "GameUI/Layer/Map/MapBackground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Share/GiftShareDialog.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/SpriteFrame.h"
#include "support/TestEnvironment.h"

namespace {

// Builds chapter pages from a chapter, a count of open stages and a mode, and checks what each
// page derives from them and from the player's PlayerCross rows. Rows and properties are written
// before the page is made, because the gift button takes its state from them at that point. Tests
// of the light and of entering also put the page on the running scene, where frames advance its
// actions. The gift tests tap by the handler and follow the click guard from opening to closing.
class MapBackgroundTest : public engine_testing::ScreenFileFixture {
 protected:
  // The opener is static and a test's lambda captures locals by reference, so it must not outlive
  // that test.
  void TearDown() override {
    MapBackground::setGiftShareOpener(nullptr);
    ScreenFileFixture::TearDown();
  }

  // Assigning the new page drops the fixture's hold on the previous one, so table tests can call
  // this once per case. The page gets an empty stage callback and no root node.
  MapBackground* makePage(int chapter, int openCount, int mode) {
    page = MapBackground::createInstance(chapter, openCount, mode, StageIcon::ClickCallback(),
                                         nullptr);
    EXPECT_NE(page, nullptr);
    return page.get();
  }
  engine::ControlButton* gift() const {
    return dynamic_cast<engine::ControlButton*>(page->getNodeFromMap("giftControl"));
  }
  std::string mapPicture() const {
    return dynamic_cast<engine::Sprite*>(page->getNodeFromMap("mapSprite"))->getResourceName();
  }
  std::string lightPicture() const {
    return page->getLight()->getSpriteFrame()->getTexture()->getName();
  }
  // The player's row of a chapter key's fifth stage.
  static void lastStage(int chapterKey, int stars, int isShare) {
    // This only inserts, so a test that needs several states of the row empties the table between
    // them.
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
        std::to_string(chapterKey) + ", 5, 1, " + std::to_string(stars) + ", " +
        std::to_string(isShare) + ")");
  }
  // The handler runs even when the button is disabled, so a repeated tap is stopped by the page's
  // guard and not by the button.
  void tapGift() { page->onGift(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }

  engine::RefPtr<MapBackground> page;
};

TEST_F(MapBackgroundTest, TheChapterPictureRepeatsEveryFiveChaptersAndTheKeyAddsTheHellOffset) {
  struct Case {
    int chapter;
    int mode;
    const char* picture;
    int key;
  };
  // The picture number is (chapter - 1) % 5 + 1: chapter 6 gives 1 and chapter 10 gives 5. Mode 2
  // adds 2000 to the key, so chapter 6 becomes 2006, while modes 0 and 1 leave it equal to the
  // chapter.
  const Case cases[] = {{1, 1, "ui/ditu/ditu_chapter_1.png", 1},
                        {5, 1, "ui/ditu/ditu_chapter_5.png", 5},
                        {6, 2, "ui/ditu/ditu_chapter_1.png", 2006},
                        {10, 2, "ui/ditu/ditu_chapter_5.png", 2010},
                        {3, 0, "ui/ditu/ditu_chapter_3.png", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    makePage(c.chapter, 0, c.mode);
    EXPECT_EQ(mapPicture(), c.picture);
    EXPECT_EQ(page->getBcrossId(), c.chapter);
    EXPECT_EQ(page->getMapBrossId(), c.key);
  }
}

TEST_F(MapBackgroundTest, TheFirstOpenCountIconsAreOpenAndOneIsSelected) {
  makePage(1, 3, 1);
  for (int stage = 1; stage <= MapBackground::kStageCount; ++stage) {
    StageIcon* icon = page->getStageIcon(stage);
    ASSERT_NE(icon, nullptr) << stage;
    EXPECT_EQ(icon->getMcrossId(), stage);
    // The z-order follows the stage number, so where icons overlap the later stage is drawn on
    // top.
    EXPECT_EQ(icon->getLocalZOrder(), stage);
    auto* button = dynamic_cast<engine::ControlButton*>(icon->getNodeFromMap("clickButton"));
    EXPECT_EQ(button->isEnabled(), stage <= 3) << stage;
  }
  // The loop checks all the icons, so a selection left on another stage would fail too.
  page->setSelectedStage(3);
  for (int stage = 1; stage <= MapBackground::kStageCount; ++stage)
    EXPECT_EQ(page->getStageIcon(stage)->getIsSelected(), stage == 3) << stage;
}

TEST_F(MapBackgroundTest, TheLightSweepsAcrossAndRestsHidden) {
  makePage(1, 1, 1);
  engine::Scale9Sprite* light = page->getLight();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->getName(), MapBackground::kLightName);
  EXPECT_EQ(light->getPreferredSize(), engine::Size(198, 570));
  EXPECT_EQ(lightPicture(), "ui/ditu/ditu_saoguang_1.png");
  page->changeLight(2);
  EXPECT_EQ(lightPicture(), "ui/ditu/ditu_saoguang_2.png");
  page->changeLight(3);
  EXPECT_EQ(lightPicture(), "ui/ditu/ditu_saoguang_2.png") << "other modes keep the picture";
  // Changing the picture must not resize the light to the new picture's own size.
  EXPECT_EQ(light->getPreferredSize(), engine::Size(198, 570));

  show(page.get());
  frame();
  EXPECT_TRUE(light->isVisible()) << "entering starts the sweep";
  frames(120);  // the 2 s sweep
  EXPECT_FLOAT_EQ(light->getPositionX(), 1000.0f);
  // One frame more than the 120 of the pause, so that the jump back to the left has been carried
  // out.
  frames(121);  // the 2 s pause, then back to the start
  EXPECT_LT(light->getPositionX(), 0.0f);
  page->stopLight();
  EXPECT_FALSE(light->isVisible());
  EXPECT_EQ(light->getPosition(), engine::Vec2(-210, 285));
  // Half the length of a sweep: an action still running would have moved the light by now.
  frames(60);
  EXPECT_EQ(light->getPosition(), engine::Vec2(-210, 285)) << "stopped, it stays";
}

TEST_F(MapBackgroundTest, TheGiftButtonTakesTapsOnceTheFifthStageHasStarsAndNoGiftTaken) {
  struct Case {
    const char* what;
    int mode;
    int rowKey;  // the chapter key of the fifth stage's row; 0 none
    int stars;
    int isShare;
    bool enabled;
  };
  // The button needs a row with at least one star and isShare 0 under the key of the page's own
  // difficulty. For chapter 1 in mode 2 that key is 2001, so three stars under key 1 do not help.
  const Case cases[] = {
      {"no row", 1, 0, 0, 0, false},
      {"a row without stars", 1, 1, 0, 0, false},
      {"a won stage", 1, 1, 2, 0, true},
      {"the gift already taken", 1, 1, 3, 1, false},
      {"hell difficulty reads the hell chapter's row", 2, 2001, 1, 0, true},
      {"a normal row does not open the hell gift", 2, 1, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A row left from the case before could enable the button in the next one.
    economy_test::runSave("DELETE FROM PlayerCross");
    if (c.rowKey)
      lastStage(c.rowKey, c.stars, c.isShare);
    makePage(1, 5, c.mode);
    EXPECT_TRUE(gift()->isVisible());
    EXPECT_EQ(gift()->isEnabled(), c.enabled);
  }
}

TEST_F(MapBackgroundTest, WithShareSwitchedOffTheGiftButtonIsHidden) {
  // Read before anything else reads the properties (the writable folder is searched first).
  std::string text = engine::FileUtils::getInstance()->getStringFromFile(
      testing_support::sourceDir() + "/Resources/property.properties");
  text = "show_share=0\n" + text;
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
      text, testing_support::writableDir() + "property.properties"));
  // Three stars and no gift taken would otherwise enable the button, so only the switch can
  // explain its absence.
  lastStage(1, 3, 0);
  makePage(1, 5, 1);
  EXPECT_FALSE(gift()->isVisible());
}

TEST_F(MapBackgroundTest, AGiftTapOpensTheChaptersDialogOnceUntilItCloses) {
  std::vector<int> opened;
  std::function<void()> close;
  // The opener stands in for the dialog: it notes the key and keeps the closing callback, so the
  // test decides when the dialog closes.
  MapBackground::setGiftShareOpener([&](int chapterKey, std::function<void()> closed) {
    opened.push_back(chapterKey);
    close = std::move(closed);
  });
  // Key 2003 is chapter 3 in mode 2, the page made on the next line.
  lastStage(2003, 2, 0);
  makePage(3, 5, 2);
  ASSERT_TRUE(gift()->isEnabled());
  tapGift();
  tapGift();
  EXPECT_EQ(opened, std::vector<int>{2003}) << "a second tap while it is open does nothing";
  EXPECT_TRUE(page->isClickGuarded());
  // Taken meanwhile: closing refreshes the button.
  economy_test::runSave("UPDATE PlayerCross SET isShare = 1 WHERE bcrossId = 2003");
  // An empty function here means that no callback was handed over; calling it would throw.
  ASSERT_TRUE(close);
  // Closing both frees the guard and reads the row again, which now has the gift taken.
  close();
  EXPECT_FALSE(page->isClickGuarded());
  EXPECT_FALSE(gift()->isEnabled());
}

TEST_F(MapBackgroundTest, WithoutAnOpenerATapOpensTheChaptersGiftDialogWhoseCloseFreesThePage) {
  lastStage(1, 2, 0);
  makePage(1, 5, 1);
  tapGift();
  auto* dialog = dynamic_cast<GiftShareDialog*>(
      SceneManager::overlayScene()->getChildByName(GiftShareDialog::kOverlayName));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getChapter(), 1);
  EXPECT_TRUE(page->isClickGuarded());
  tapGift();
  // Counted by type over all children, since a lookup by name returns a single node and would miss
  // a second dialog.
  EXPECT_EQ(std::count_if(SceneManager::overlayScene()->getChildren().begin(),
                          SceneManager::overlayScene()->getChildren().end(),
                          [](engine::Node* child) {
                            return dynamic_cast<GiftShareDialog*>(child) != nullptr;
                          }),
            1)
      << "a second tap while it is open does nothing";
  dialog->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // One frame runs so that the closing is finished before the guard is read.
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_FALSE(page->isClickGuarded());
}

TEST_F(MapBackgroundTest, EnteringPlaysTheChaptersTimelineAndSizesTheChildrenAgainstTheRoot) {
  engine::RefPtr<engine::Node> root(engine::Node::create());
  // Different factors for x and y, so that mixing up the two axes would show.
  root->setScale(2.0f, 4.0f);
  page = MapBackground::createInstance(2002, 1, 2, StageIcon::ClickCallback(), root.get());
  ASSERT_NE(page, nullptr);
  // The page joins the scaled root before the root is shown, so that it enters with its parent's
  // scale in place.
  root->addChild(page.get());
  show(root.get());
  frame();
  EXPECT_EQ(page->getCCBAnimationManager()->getRunningSequenceName(), "tlChapter_2");
  const std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
  ASSERT_EQ(small.size(), 2u);
  const auto& children = page->getChildren();
  // More than the backdrop and the light, so the loop below has at least one child to check.
  ASSERT_GT(children.size(), 2u);
  EXPECT_FLOAT_EQ(children.front()->getScaleX(), 4.0f) << "the backdrop keeps the file's scale";
  EXPECT_FLOAT_EQ(page->getLight()->getScaleX(), 1.0f);
  for (std::size_t i = 1; i < children.size(); ++i) {
    if (children[i] == page->getLight())
      continue;
    // Dividing by the root's scale cancels it: a small-screen factor of 0.9 gives 0.45 here, which
    // the root's 2 brings back to 0.9 on screen.
    EXPECT_FLOAT_EQ(children[i]->getScaleX(), small[0] / 2.0f) << i;
    EXPECT_FLOAT_EQ(children[i]->getScaleY(), small[1] / 4.0f) << i;
  }
}

}  // namespace
