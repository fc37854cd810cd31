// A delivered upgrade offer (pay type 17) on the sample offers: what it raises, the news line of
// a raised weapon, and the power popup it asks for, for an equipped weapon, a weapon not
// equipped, the worn skin (its health renewed through the skin service) and a wingman.
#include "Service/Game/UpgradeOfferRaise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/GoodsDao.h"
#include "Dao/RankDao.h"
#include "Dao/UserSkinDao.h"
#include "Dao/WeaponsDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Model/Data/UserSkin.h"
#include "RecordingOutcomeScreens.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/NewsBanner.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageManager.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/RecordingPresenters.h"

namespace {

// A news banner that counts the lines it is given.
class CountingBanner : public engine::Node, public NewsBanner {
 public:
  // Autoreleased like the engine's own nodes; whoever needs the banner for longer must retain it,
  // as the maker does with its RefPtr.
  static CountingBanner* create() {
    auto* banner = new CountingBanner();
    banner->autorelease();
    return banner;
  }
  void insertPlayerMessage(const std::string& line) override { lines.push_back(line); }
  void insertNPCMessage(const std::string& /*line*/) override {}
  void continueAction() override {}
  bool isActionOver() const override { return true; }

  std::vector<std::string> lines;
};

// Takes the place of the registered banner maker for its own lifetime and puts the former one back
// when destroyed. The former maker is read before this one registers, otherwise it would restore
// itself.
class CountingBannerMaker : public NewsBannerMaker {
 public:
  CountingBannerMaker() : previous_(registered()) { registerPresenter(this); }
  ~CountingBannerMaker() override { registerPresenter(previous_); }
  Made makeBanner() override {
    banner_ = CountingBanner::create();
    // The one object fills both parts of the result, being a node and a news banner at once.
    return {banner_.get(), banner_.get()};
  }
  // Zero until a banner is first made. A newly made banner replaces the held one, and the count
  // then starts again from its lines.
  std::size_t lines() const { return banner_ ? banner_->lines.size() : 0; }

 private:
  NewsBannerMaker* previous_;
  engine::RefPtr<CountingBanner> banner_;
};

constexpr int kHealthBuff = 41;
constexpr int kWingman = 301;

// Read afresh from the skin service at each call, so the tests can compare the value before and
// after a raise.
int healthBuff() {
  return UserSkinService::getInstance()->getBuffHelper()->getBuffValue(kHealthBuff);
}

class UpgradeOfferRaiseTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The stored score is the power now, so any rise of power shows the popup.
    Rank* me = RankDao::getInstance()->findMyRankInfo();
    ASSERT_NE(me, nullptr);
    me->setScore(PlayerService::getInstance()->getPower(false));
    ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(me, true, true));
  }
  // Runs while the members below still exist, so the counting maker is still registered when the
  // message closes.
  void TearDown() override { WorldMessageManager::getInstance()->closeWorldMessage(); }

  CountingBannerMaker news_;
  RecordingOutcomeScreens screens_;
  testing_support::RecordingPresenters presented_;
};

// Delivers four orders one after another on the same save and compares the news lines and popups
// that each one adds.
TEST_F(UpgradeOfferRaiseTest, EachKindOfOfferRaisesItsItemAndAsksForItsPopup) {
  struct Case {
    const char* what;
    const char* order;
    bool newsLine;
    // The popup's kind: 0 a power popup, -1 none, -2 the health popup from the worn skin's
    // health before the raise.
    int popup;
  };
  const Case cases[] = {
      {"the pistol equipped in slot 1", "310", true, 0},
      {"the rifle 110, not equipped", "302", true, -1},
      {"the worn skin 1110", "311", false, -2},
      {"the wingman 301", "312", false, -1},
  };
  // The popups expected for the two weapons rest on this: weapon 10 is equipped and gets one,
  // weapon 110 is not and gets none.
  ASSERT_TRUE(PlayerService::getInstance()->isExistEquipmentWeapon(-1, 10));
  ASSERT_FALSE(PlayerService::getInstance()->isExistEquipmentWeapon(-1, 110));
  static_cast<void>(GoodsDao::getInstance()->addGoods(kWingman, 1, false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The popups are emptied for each case, while the news lines keep adding up and are compared
    // by difference.
    screens_.powerUps.clear();
    const std::size_t news = news_.lines();
    // Must be read before the order, which renews the buffs. The skin's popup carries this old
    // value.
    const int healthBefore = healthBuff();

    ASSERT_EQ(PlayerService::getInstance()->reorder(c.order), 1);

    EXPECT_EQ(news_.lines(), news + (c.newsLine ? 1 : 0));
    // Turns the case's code into the list expected: -1 gives an empty list, 0 gives {0}, and -2
    // gives the health read before the order.
    const std::vector<int> popups = c.popup == -1
                                        ? std::vector<int>{}
                                        : std::vector<int>{c.popup == -2 ? healthBefore : c.popup};
    EXPECT_EQ(screens_.powerUps, popups);
  }
  EXPECT_EQ(WeaponsDao::getInstance()->findPlayerWeaponsById(10)->getLevel(), 5);
  EXPECT_EQ(WeaponsDao::getInstance()->findPlayerWeaponsById(110)->getLevel(), 5);
}

TEST_F(UpgradeOfferRaiseTest, TheWornSkinIsWornAgainWithTheHealthOfLevelFive) {
  // Both values are taken at level 0, before the order raises the skin. The popup must later carry
  // this first value and not the renewed one.
  const int healthAtLevel0 = healthBuff();
  const int maxHpAtLevel0 = UserSkinService::getInstance()->getMaxHp();

  ASSERT_EQ(PlayerService::getInstance()->reorder("311"), 1);

  EXPECT_EQ(UserSkinDao::getInstance()->findUserSkin(1110)->getLevel(), 5);
  EXPECT_EQ(UserSkinService::getInstance()->getUsingSkinLevel(), 5);
  EXPECT_GT(healthBuff(), healthAtLevel0) << "the buffs are renewed";
  EXPECT_GT(UserSkinService::getInstance()->getMaxHp(), maxHpAtLevel0);
  EXPECT_EQ(screens_.powerUps, std::vector<int>{healthAtLevel0});
}

// The order is still answered with 1 although the skin has nothing left to gain.
TEST_F(UpgradeOfferRaiseTest, ASkinAboveLevelFourStaysAsItIs) {
  UserSkin* worn = UserSkinDao::getInstance()->findUserSkin(1110);
  // Brings the worn skin straight to level 5. The health is read only after this, so an unchanged
  // value shows that the order itself added nothing.
  ASSERT_TRUE(UserSkinService::getInstance()->upLevel(worn, true));
  const int health = healthBuff();

  ASSERT_EQ(PlayerService::getInstance()->reorder("311"), 1);

  EXPECT_EQ(worn->getLevel(), 5);
  EXPECT_EQ(healthBuff(), health);
}

}  // namespace
