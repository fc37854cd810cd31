// A chapter page's stage icon read from the package: its kind picture, colours and button by
// the stage's record and whether it is open, the star grade from the player's row of the
// difficulty's chapter key, the selection highlights, the tap's callback, and the boss and
// ordinary timelines that start again each time they end.
#include "GameUI/Layer/Map/StageIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

class StageIconTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    icon = StageIcon::createInstance();
    ASSERT_NE(icon, nullptr);
  }

  engine::Node* member(const char* name) const { return icon->getNodeFromMap(name); }
  engine::Sprite* sprite(const char* name) const {
    return dynamic_cast<engine::Sprite*>(member(name));
  }
  engine::ControlButton* button() const {
    return dynamic_cast<engine::ControlButton*>(member("clickButton"));
  }
  bool coloured(const char* name) const { return !sprite(name)->isGrayscale(); }
  std::string running() const { return icon->getCCBAnimationManager()->getRunningSequenceName(); }
  // Opens the stage for the player with that many stars.
  static void won(int chapterKey, int stage, int stars) {
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
        std::to_string(chapterKey) + ", " + std::to_string(stage) + ", 1, " +
        std::to_string(stars) + ", 0)");
  }
  void setStage(int chapter, int stage, int mode, bool open) {
    icon->setStage(chapter, stage, mode, StageIcon::ClickCallback(), open);
  }

  engine::RefPtr<StageIcon> icon;
};

TEST_F(StageIconTest, LoadedItIsDeselectedWithAnOutlinedNumberAndAButtonThatPassesDrags) {
  EXPECT_FALSE(icon->getIsSelected());
  EXPECT_FALSE(member("choiceSprite")->isVisible());
  EXPECT_FALSE(member("guangNode")->isVisible());
  EXPECT_TRUE(dynamic_cast<engine::Label*>(member("checkpointLabel"))->isOutlineEnabled());
  EXPECT_FALSE(button()->isSwallowTouches());
}

TEST_F(StageIconTest, TheStagesKindOpennessAndGradeDecideItsLook) {
  // Chapter 1's stages are of kinds 1, 6, 2, 5 and 4 (the sample's stage table).
  struct Case {
    const char* what;
    int stage;
    int mode;
    bool open;
    int starsOfRow;  // the row of the mode's chapter key; -1 none
    bool boss;
    const char* kindPicture;  // the type sprite's picture; null: the file's
    const char* grade;        // the grade picture shown; null: hidden
  };
  const Case cases[] = {
      {"an open stage won with 3 stars", 1, 1, true, 3, false, "ui/ditu/ditu_type_1.png",
       "ui/Settlement/Settlement_Rank_3.png"},
      {"an open stage never won", 3, 1, true, 0, false, "ui/ditu/ditu_type_2.png", nullptr},
      {"a closed stage with stars hides them", 4, 1, false, 2, false, "ui/ditu/ditu_type_5.png",
       nullptr},
      {"the boss stage keeps the file's kind picture", 2, 1, true, 1, true,
       "ui/ditu/ditu_type_1.png", "ui/Settlement/Settlement_Rank_1.png"},
      {"hell difficulty reads the hell chapter's row", 5, 2, true, 4, false,
       "ui/ditu/ditu_type_4.png", "ui/Settlement/Settlement_Rank_4.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    economy_test::runSave("DELETE FROM PlayerCross");
    if (c.starsOfRow >= 0)
      won(c.mode == 1 ? 1 : 2001, c.stage, c.starsOfRow);
    // A row of the other difficulty's key never shows.
    won(c.mode == 1 ? 2001 : 1, c.stage, 5);
    icon = StageIcon::createInstance();
    setStage(1, c.stage, c.mode, c.open);
    EXPECT_EQ(icon->getIsBoss(), c.boss);
    EXPECT_EQ(sprite("typeSprite")->getResourceName(), c.kindPicture);
    EXPECT_EQ(coloured("typeSprite"), c.open);
    EXPECT_EQ(coloured(c.boss ? "bossIconSprite" : "normalIconSprite"), c.open);
    EXPECT_EQ(button()->isEnabled(), c.open);
    EXPECT_EQ(dynamic_cast<engine::Label*>(member("checkpointLabel"))->getString(),
              "1-" + std::to_string(c.stage));
    EXPECT_EQ(sprite("gradeSprite")->isVisible(), c.grade != nullptr);
    if (c.grade) {
      EXPECT_EQ(sprite("gradeSprite")->getResourceName(), c.grade);
    }
  }
}

TEST_F(StageIconTest, AStageWithoutARecordKeepsTheFilesLookAndShowsItsNumber) {
  // Chapter 1 has five stages only.
  setStage(1, 6, 1, true);
  EXPECT_EQ(sprite("typeSprite")->getResourceName(), "ui/ditu/ditu_type_1.png");
  EXPECT_TRUE(button()->isEnabled());
  EXPECT_EQ(dynamic_cast<engine::Label*>(member("checkpointLabel"))->getString(), "1-6");
  EXPECT_FALSE(sprite("gradeSprite")->isVisible());
}

TEST_F(StageIconTest, SelectionShowsTheHighlightsAndATapReportsTheStageAndTheSelection) {
  std::vector<std::string> taps;
  icon->setStage(
      1, 3, 1,
      [&taps](int chapter, int stage, bool selected) {
        taps.push_back(std::to_string(chapter) + "-" + std::to_string(stage) +
                       (selected ? " selected" : ""));
      },
      true);
  icon->onCheckpoint(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  icon->setSelected(true);
  EXPECT_TRUE(member("choiceSprite")->isVisible());
  EXPECT_TRUE(member("guangNode")->isVisible());
  icon->onCheckpoint(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  icon->setSelected(false);
  EXPECT_FALSE(member("choiceSprite")->isVisible());
  EXPECT_EQ(taps, (std::vector<std::string>{"1-3", "1-3 selected"}));
  // Without a callback a tap does nothing.
  setStage(1, 3, 1, true);
  icon->onCheckpoint(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(taps.size(), 2u);
}

TEST_F(StageIconTest, OnASceneTheBossAndOrdinaryTimelinesLoop) {
  struct Case {
    int stage;
    const char* timeline;
  };
  for (const Case& c : {Case{2, StageIcon::kBossTimeline}, Case{1, StageIcon::kOrdinaryTimeline}}) {
    SCOPED_TRACE(c.timeline);
    icon = StageIcon::createInstance();
    setStage(1, c.stage, 1, true);
    show(icon.get());
    frame();
    EXPECT_EQ(running(), c.timeline);
    // Three rounds of the 1.2 s timeline: it has started again each time it ended.
    for (int round = 0; round < 3; ++round) {
      frames(75);
      EXPECT_EQ(running(), c.timeline) << "round " << round;
    }
    icon->removeFromParent();
    frame();
  }
}

}  // namespace
