// The three-opponent screen read from the package over a small ladder: three, one and no
// candidates with their records, a fight button without a record, a fight into the PVP
// preparation screen, the quality badges of the reward slots by goods type, the claim and the
// counts it shares with the arena, and back.
#include "GameUI/Layer/PVP/PVPLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Tips/EnhancementDialog.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Service/Game/GameService.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/GameUI/Layer/PVP/ArenaFixture.h"

namespace {

using arena_test::ArenaFixture;

constexpr auto kTap = engine::Control::EventType::TOUCH_UP_INSIDE;

class PVPLayerTest : public ArenaFixture {
 protected:
  // Like the arena's helper, this gives null after a failed expectation, and the ladder, counts
  // and claim state have to be set before it. The member keeps a reference, which the helpers
  // below read without a check.
  PVPLayer* openScreen() {
    screen = PVPLayer::createInstance();
    EXPECT_NE(screen.get(), nullptr);
    if (screen)
      show(screen.get());
    frame();
    return screen.get();
  }
  void closeScreen() {
    screen->removeFromParent();
    screen.reset();
  }
  engine::Node* member(const char* name) const { return screen->getNodeFromMap(name); }
  std::string text(const char* name) const {
    auto* label = dynamic_cast<engine::Label*>(member(name));
    return label ? label->getString() : "<none>";
  }
  // Candidates are found by tag, counted from 1, while the screen's records count from 0: tag 1
  // belongs to record 0.
  engine::Node* candidate(int tag) const { return member("downNode")->getChildByTag(tag); }
  // Slots count from 1 as well. None of the steps is checked, so the slot and its badge have to
  // exist in the screen; a badge without a use is hidden, not absent.
  engine::Sprite* badge(int slot) const {
    return static_cast<engine::Sprite*>(
        member("rewardNode")->getChildByTag(slot)->getChildByTag(PVPLayer::kSlotBadgeTag));
  }

  engine::RefPtr<PVPLayer> screen;
};

TEST_F(PVPLayerTest, ShowsUpToThreeCandidatesWithTheirRecords) {
  struct Case {
    int place;
    int shown;
  };
  // The number shown is limited by the opponents above the player: 99 at place 100 fill all three,
  // place 2 has one and place 1 has none, where firstLabel stands in for the list.
  for (const Case& c : {Case{100, 3}, Case{2, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.place);
    ladderWithPlayerAt(c.place);
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_EQ(text("myRankLabel"), std::to_string(c.place));
    EXPECT_EQ(static_cast<int>(screen->getRecords().size()), c.shown);
    for (int tag = 1; tag <= PVPLayer::kCandidates; ++tag)
      EXPECT_EQ(candidate(tag)->isVisible(), tag <= c.shown) << "candidate " << tag;
    EXPECT_EQ(member("firstLabel")->isVisible(), c.shown == 0);
    for (int i = 0; i < c.shown; ++i) {
      const PVPDataObj* record = screen->getRecords()[i].get();
      ASSERT_NE(record->getRankInfo(), nullptr);
      // Record 0 belongs to "rankLabel1". The joined name is a temporary string that lives until
      // the end of this whole expression, so its c_str() holds for the call.
      EXPECT_EQ(text(("rankLabel" + std::to_string(i + 1)).c_str()),
                std::to_string(record->getRank()));
    }
    closeScreen();
  }
}

TEST_F(PVPLayerTest, AFightButtonWithoutARecordDoesNothing) {
  // With one opponent above the player only the first button has a record; the free challenges set
  // next rule out the count as the reason the second does nothing.
  ladderWithPlayerAt(2);
  setCounts(0, 0);
  ASSERT_NE(openScreen(), nullptr);
  // The handler tells the candidate by the button passed as sender, so the real node is handed
  // over here and not null.
  screen->onBattle(member("battleControl2"), kTap);
  frame();
  EXPECT_EQ(director->getRunningScene(), scene);
  // The empty button must leave the guard unset, or the valid tap that follows would be swallowed.
  EXPECT_FALSE(screen->isClickGuarded());

  screen->onBattle(member("battleControl1"), kTap);
  // A repeated tap in the same frame may not push a second screen; the single pop further down,
  // which has to reach the test's scene, proves it.
  screen->onBattle(member("battleControl1"), kTap);
  frame();
  EXPECT_EQ(GameService::getInstance()->getPvpData(), screen->getRecords()[0].get());
  auto* ready = dynamic_cast<ReadyLayer*>(director->getRunningScene()->getChildren().front());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->getLayerType(), READYLAYER_PVP);
  SceneManager::getInstance()->popScene();
  frame();
  EXPECT_EQ(director->getRunningScene(), scene) << "one preparation screen only";
  GameService::getInstance()->setPvpData(nullptr);
}

TEST_F(PVPLayerTest, WithoutAFreeChallengeAFightOnlyTellsSo) {
  // Four sets bought make the next one cost (4 + 1) * 50 = 250, the price the reset button shows
  // below. The counts and the price are the same as in the arena.
  setCounts(5, 4);
  ASSERT_NE(openScreen(), nullptr);
  EXPECT_EQ(text("surplusLabel"), "0/5");
  EXPECT_FALSE(member("replaceControl")->isVisible());
  ASSERT_TRUE(member("resetControl")->isVisible());
  EXPECT_EQ(
      static_cast<engine::Label*>(member("resetControl")->getChildByTag(PVPLayer::kPriceTextTag))
          ->getString(),
      "250");
  screen->onBattle(member("battleControl1"), kTap);
  frame();
  EXPECT_EQ(director->getRunningScene(), scene);
}

TEST_F(PVPLayerTest, TheRewardSlotsBadgeKnivesGunsAndWingmenOnly) {
  constexpr int kKnife = 210, kGun = 10, kWingman = 301;
  // The badge depends on the goods type, so the three ids are given the types 3, 4 and 5 here,
  // whatever the package says. This and the reward row have to be changed before the screen is
  // opened.
  economy_test::runConfig("UPDATE GoodsInfo SET type = 3 WHERE id = 210");
  economy_test::runConfig("UPDATE GoodsInfo SET type = 4 WHERE id = 10");
  economy_test::runConfig("UPDATE GoodsInfo SET type = 5 WHERE id = 301");
  economy_test::runConfig(
      "UPDATE PVPRewardInfo SET item1_id = 210, item1_count = 1, item2_id = 10, item2_count = 1,"
      " item3_id = 301, item3_count = 1 WHERE start_rank <= 100 AND end_rank >= 100");
  PlayerWeapons* knife = WeaponsDao::getInstance()->findPlayerWeaponsById(kKnife);
  // A knife that is not found, or has no weapon info, counts as mark 0, which the loop below takes
  // as a slot without a badge.
  const int knifeMark = knife && knife->getWeaponInfo() ? knife->getWeaponInfo()->getMark() : 0;
  const int gunMark = WeaponsDao::getInstance()->findGunInfoById(kGun)->getMark();
  const int wingmanQuality = WingmanDao::getInstance()->findWingmanData(kWingman)->getQualityType();
  ASSERT_NE(openScreen(), nullptr);
  // The expected values are read from the same configuration as the screen's, so a change of its
  // numbers does not break the test. A value of 0 means a hidden badge; a value of 3 would mean
  // "ui/skin/quality_3_EN.png", with EN for the language SetUp chose.
  const int expected[] = {knifeMark, gunMark, wingmanQuality};
  for (int slot = 1; slot <= PVPLayer::kRewardItems; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(badge(slot)->isVisible(), expected[slot - 1] > 0);
    if (expected[slot - 1] > 0) {
      EXPECT_EQ(badge(slot)->getResourceName(),
                "ui/skin/quality_" + std::to_string(expected[slot - 1]) + "_EN.png");
    }
  }
  closeScreen();

  ladderWithPlayerAt(5);  // place 5: diamonds, gold and a stone
  ASSERT_NE(openScreen(), nullptr);
  for (int slot = 1; slot <= PVPLayer::kRewardItems; ++slot)
    EXPECT_FALSE(badge(slot)->isVisible()) << "slot " << slot;
}

TEST_F(PVPLayerTest, AClaimShowsTheClaimedTextAndCountsDown) {
  setClaimed(false, "");
  ASSERT_NE(openScreen(), nullptr);
  auto* claim = static_cast<engine::ControlButton*>(member("receiveControl"));
  auto* caption = static_cast<engine::Label*>(claim->getChildByTag(PVPLayer::kButtonTextTag));
  EXPECT_TRUE(claim->isEnabled());
  EXPECT_EQ(caption->getString(), "Claim");
  EXPECT_FALSE(member("rewardLabel")->isVisible());
  const int gold = PlayerService::getInstance()->getMoney();
  screen->onReceive(nullptr, kTap);
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 3000);
  EXPECT_FALSE(claim->isEnabled());
  EXPECT_EQ(caption->getString(), "Claimed");
  EXPECT_TRUE(member("rewardLabel")->isVisible());
  // SetUp's clock stands at 10:00, so the next opening at 9:00 is 23 hours away. The label holds
  // the bare time here, without the words the arena puts before it.
  EXPECT_EQ(screen->getCountdown(), 23 * 3600);
  EXPECT_EQ(text("timeLabel"), "23:00:00");
}

TEST_F(PVPLayerTest, TheGetStrongerOfferShowsOnceOutsideATutorial) {
  // The offer is asked for by this flag. Opening the screen shows the dialog and clears the flag,
  // which is why the second opening, with nothing set again, has to come up without one.
  UiService::getInstance()->setEnhancement(true);
  ASSERT_NE(openScreen(), nullptr);
  int offers = 0;
  for (engine::Node* child : screen->getChildren()) {
    if (dynamic_cast<EnhancementDialog*>(child)) {
      ++offers;
      EXPECT_EQ(child->getLocalZOrder(), PVPLayer::kEnhancementZOrder);
    }
  }
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(UiService::getInstance()->getEnhancement());
  closeScreen();
  ASSERT_NE(openScreen(), nullptr);
  for (engine::Node* child : screen->getChildren())
    EXPECT_EQ(dynamic_cast<EnhancementDialog*>(child), nullptr) << "offered once";
}

TEST_F(PVPLayerTest, BackPopsUnlessSetToReturnToTheLobby) {
  PVPLayer* pushed = PVPLayer::createInstance();
  ASSERT_NE(pushed, nullptr);
  SceneManager::getInstance()->pushScene(pushed);
  frame();
  pushed->onReturn(nullptr, kTap);
  // The second call comes before the frame that carries out the pop, while the screen still
  // exists. If it counted, the test's own scene would be popped too. No reference is held here, so
  // the pointer must not be used after that frame.
  pushed->onReturn(nullptr, kTap);
  frame();
  EXPECT_EQ(director->getRunningScene(), scene);
}

}  // namespace
