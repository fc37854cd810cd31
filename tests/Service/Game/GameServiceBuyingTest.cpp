// The battle's items and their buy prompts: with none left the prompt opens and the battle
// stops (in the first tutorial the item is used without being spent), a PVP grenade is free,
// a prompt's payment grants once and only in its battle, and the first-purchase pack answers
// the open grenade prompt once.
#include <gtest/gtest.h>

#include "Dao/GoodsDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/Guide.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/RecordingOutcomeScreens.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kMaxHp = 1000;
// Low enough that a heal has room to show as more than 200, while a bag that was not used leaves
// exactly this value.
constexpr int kHurt = 200;
constexpr int kFirstGuide = 1;

GameService* game() {
  return GameService::getInstance();
}

int count(int goodsId) {
  return GoodsDao::getInstance()->getGamePlayerPropsNumById(goodsId);
}

// Changes the stock by the difference, so it ends at the wanted number whatever an earlier test
// left: with 3 held and 0 wanted it passes -3.
void setCount(int goodsId, int wanted) {
  static_cast<void>(
      GoodsDao::getInstance()->setPlayerProps(goodsId, wanted - count(goodsId), true));
}

class GameServiceBuyingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    play(CROSS_TYPE_STORY);
  }
  // The guide, the battle and the clock belong to singletons that outlive the test, so each is put
  // back here; a guide left set would make the next test run in the tutorial.
  void TearDown() override {
    GuideService::getInstance()->setGuide(nullptr);
    game()->destroy(true);
    GameClock::useSystemClock();
  }

  // Ends the running battle and starts another with a fresh character at 200 of 1000 health. A
  // test can call it again midway: the goods counts and the recorded prompts carry over, which is
  // what the tests of late answers rely on.
  void play(CrossType type) {
    game()->destroy(true);
    cross = stageOf(1021, 2, type);
    game()->setCrossInfo(cross.get());
    role = UserRole::create();
    role->setMaxHp(kMaxHp);
    role->setHp(kHurt);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
  }

  static void startFirstTutorial() {
    engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
    guide->setId(kFirstGuide);
    GuideService::getInstance()->setGuide(guide.get());
  }

  // Prompts of successive battles pile up in this one recorder, so the index of a prompt counts
  // from the start of the test and not of the battle.
  RecordingOutcomeScreens screens;
  engine::RefPtr<CrossInfo> cross;
  engine::RefPtr<UserRole> role;
};

TEST_F(GameServiceBuyingTest, WithoutABloodBagThePromptOpensOutsideTheTutorial) {
  setCount(GoodsDao::kBloodBag, 0);
  EXPECT_FALSE(game()->addHp(nullptr));
  ASSERT_EQ(screens.prompts.size(), 1u);
  EXPECT_EQ(screens.prompts[0].kind, BattleOutcomePresenter::kBuyBloodBags);
  EXPECT_EQ(screens.prompts[0].count, 5);
  EXPECT_EQ(screens.prompts[0].price, 20);
  EXPECT_TRUE(game()->getFullStop()) << "the battle stops behind the prompt";
  EXPECT_EQ(role->getHp(), kHurt);

  game()->destroy(true);
  play(CROSS_TYPE_STORY);
  // The guide is set after the start, because play() only builds the battle; the stock is still 0
  // from the first half, so the result can differ only through the tutorial.
  startFirstTutorial();
  EXPECT_TRUE(game()->addHp(nullptr)) << "the tutorial's bag is used";
  EXPECT_EQ(count(GoodsDao::kBloodBag), 0) << "and not spent";
  // Still the first battle's prompt alone: the tutorial opened none.
  EXPECT_EQ(screens.prompts.size(), 1u);
}

TEST_F(GameServiceBuyingTest, APaidBloodBagPromptGrantsOnceAndHealsAtOnce) {
  setCount(GoodsDao::kBloodBag, 0);
  static_cast<void>(game()->addHp(nullptr));
  ASSERT_EQ(screens.prompts.size(), 1u);
  // A copy keeps both answers at hand, however the recorder's list changes while they run.
  const RecordingOutcomeScreens::Prompt prompt = screens.prompts[0];
  prompt.paid(5);
  EXPECT_EQ(count(GoodsDao::kBloodBag), 4) << "5 bought, one used at once";
  EXPECT_GT(role->getHp(), kHurt);
  EXPECT_FALSE(game()->getPause());
  // Were the request still open, this would buy 5 more and move the count away from 4.
  prompt.paid(5);
  prompt.closed();
  EXPECT_EQ(count(GoodsDao::kBloodBag), 4) << "a second answer grants nothing";
}

TEST_F(GameServiceBuyingTest, APromptAnsweredAfterItsBattleGrantsNothing) {
  setCount(GoodsDao::kGrenade, 0);
  game()->throwGrenade(nullptr);
  ASSERT_EQ(screens.prompts.size(), 1u);
  EXPECT_EQ(screens.prompts[0].kind, BattleOutcomePresenter::kBuyGrenades);
  // The old battle is replaced while its prompt is still held in the recorder, so the payment
  // below arrives from a battle that has ended.
  play(CROSS_TYPE_STORY);
  screens.prompts[0].paid(5);
  EXPECT_EQ(count(GoodsDao::kGrenade), 0);
  EXPECT_FALSE(game()->getPause()) << "the later battle is left as it is";

  // A closed prompt's request is gone: its late payment grants nothing either.
  game()->throwGrenade(nullptr);
  // Index 1 is the new battle's prompt; index 0 is the one left over from the battle before.
  ASSERT_EQ(screens.prompts.size(), 2u);
  screens.prompts[1].closed();
  screens.prompts[1].paid(5);
  EXPECT_EQ(count(GoodsDao::kGrenade), 0);
}

TEST_F(GameServiceBuyingTest, APvpGrenadeIsFree) {
  // Replaces the story battle that SetUp started, before the stock is emptied.
  play(CROSS_TYPE_PVP);
  setCount(GoodsDao::kGrenade, 0);
  game()->throwGrenade(nullptr);
  EXPECT_TRUE(screens.prompts.empty());
  EXPECT_EQ(count(GoodsDao::kGrenade), 0);
}

// "grenade_20" is 0 in the packaged properties: the pack holds 5.
TEST_F(GameServiceBuyingTest, TheFirstPurchasePackAnswersTheOpenGrenadePromptOnce) {
  setCount(GoodsDao::kGrenade, 0);
  game()->buyFristSure();
  EXPECT_EQ(count(GoodsDao::kGrenade), 0) << "no grenade prompt is open";

  game()->throwGrenade(nullptr);
  ASSERT_EQ(screens.prompts.size(), 1u);
  // The pack takes the request that the grenade prompt opened, which ends the pause; the second
  // call and the prompt's own payment then find no request, so the count stays at 5 instead of
  // reaching 10 or 15.
  game()->buyFristSure();
  EXPECT_EQ(count(GoodsDao::kGrenade), 5);
  EXPECT_FALSE(game()->getPause());
  game()->buyFristSure();
  screens.prompts[0].paid(5);
  EXPECT_EQ(count(GoodsDao::kGrenade), 5) << "the prompt's request was answered by the pack";
}

}  // namespace
